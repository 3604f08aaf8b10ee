/*
 * Checks by reading pixels that textures appear the right way up and that particles are drawn as
 * quads in a single call. Both tests use an orthographic camera of size 2, so 4 world units span
 * the 64 pixels and one unit covers 16. The scene is built first, one frame is rendered, and
 * pixels well inside or outside the expected shapes are compared.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_gen.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace spindrop::test {
namespace {

using engine::Color;

class RenderSurfaces : public RenderTest {};

TEST_F(RenderSurfaces, TextureRowsRunTopDownAndUvStartsAtTheBottomLeft) {
    engine::Camera& camera = AddCamera(true);
    camera.orthographicSize = 2;
    // Top row red | green, bottom row blue | white.
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Point sampling gives each texel a flat block of 32 by 32 pixels, with no blending to disturb
    // the exact colours.
    texture->filterMode = engine::FilterMode::Point;
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 0, Color::Green());
    texture->SetPixel(0, 1, Color::Blue());
    texture->SetPixel(1, 1, Color::White());
    auto material = std::make_shared<engine::Material>("Unlit/Texture");
    material->mainTexture = texture;
    // A quad of 4 units fills the target, so each quarter of the image shows one texel.
    AddMesh("Quad", engine::MeshGen::Quad(4), material, {0, 0, 0});
    Render();

    EXPECT_EQ(Pixel(16, 16), (Rgba{255, 0, 0, 255}));      // upper left
    EXPECT_EQ(Pixel(48, 16), (Rgba{0, 255, 0, 255}));      // upper right
    EXPECT_EQ(Pixel(16, 48), (Rgba{0, 0, 255, 255}));      // lower left
    EXPECT_EQ(Pixel(48, 48), (Rgba{255, 255, 255, 255}));  // lower right
}

TEST_F(RenderSurfaces, ParticlesDrawAsCameraFacingQuadsInOneCall) {
    engine::Camera& camera = AddCamera(true);
    camera.orthographicSize = 2;
    auto& ps = engine::GameObject::Create("Sparks").AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    // With no speed the particles stay where they were emitted, around the pixel checked at the
    // centre.
    ps.startSpeed = 0;
    ps.startSize = 1;
    ps.startColor = Color::Green();
    // Emit adds particles at once, without Play, so the count in the frame is exactly three.
    ps.Emit(3);
    auto flat = std::make_shared<engine::Material>("Particles");
    flat->mainTexture = std::make_shared<engine::Texture2D>(1, 1);  // solid, not the soft dot
    ps.material = flat;
    Render();

    EXPECT_EQ(engine::render::Renderer::Get().lastFrame().drawCalls, 1);
    EXPECT_EQ(engine::render::Renderer::Get().lastFrame().particles, 3);
    EXPECT_EQ(Pixel(32, 32), (Rgba{0, 255, 0, 255}));
    // A quad one unit high reaches 8 pixels either side of the centre, rows 24 to 40, so row 4
    // keeps the background.
    EXPECT_EQ(Pixel(32, 4), (Rgba{0, 0, 0, 255}));  // a unit quad covers 16 pixels only
}

}  // namespace
}  // namespace spindrop::test
