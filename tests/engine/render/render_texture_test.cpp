/*
 * Checks that a camera with a target texture draws into it only on request, and never onto the
 * screen. Two cubes 100 units apart each stand before their own camera, so a pixel's colour tells
 * which camera drew it. A request is made before the frame, served by it and then cleared; the
 * result is read back through the texture's sprite.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_gen.h"
#include "engine/render/render_texture.h"
#include "render_fixture.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::Color;

// Adding 0.5 rounds to nearest, since the int conversion truncates: 0.5 becomes 128, not 127.
Rgba SpritePixel(const engine::Sprite& sprite, int x, int y) {
    const Color c = sprite.GetPixel(x, y);
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f),
            int(c.a * 255 + 0.5f)};
}

// A red cube seen by the screen camera and a green one, far away, seen only by a camera
// drawing into a 16 × 16 texture.
class RenderTarget : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::Camera& screen = AddCamera(true);
        screen.orthographicSize = 2;
        AddMesh("Red", engine::MeshGen::Cube(1), Unlit(Color::Red()), {0, 0, 0});
        AddMesh("Green", engine::MeshGen::Cube(1), Unlit(Color::Green()), {100, 0, 0});
        texture = &engine::RenderTexture::Create("cell", 16, 16, Color::Grey());
        engine::Camera& cell = AddCamera(true);
        cell.transform().SetPosition({100, 0, -10});
        // Four units span 16 pixels, so the unit cube covers the middle 4 × 4: (8, 8) hits it and
        // (0, 0) shows the clear background.
        cell.orthographicSize = 2;
        cell.backgroundColor = {0, 0, 0, 0};
        cell.targetTexture = texture;
    }
    engine::RenderTexture* texture = nullptr;
};

TEST_F(RenderTarget, ARequestedTextureHoldsWhatItsCameraSawAndTheScreenDoesNot) {
    texture->Request();
    Render();
    EXPECT_FALSE(texture->requested());
    EXPECT_EQ(SpritePixel(*texture->sprite(), 8, 8), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(SpritePixel(*texture->sprite(), 0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(Pixel(32, 32), (Rgba{255, 0, 0, 255}));  // the screen shows its own camera
}

TEST_F(RenderTarget, WithoutARequestTheTextureKeepsItsPixels) {
    // A redraw would turn the centre green; the opaque pixel is still the fill given to Create.
    const uint64_t version = texture->sprite()->version();
    Render();
    EXPECT_EQ(texture->sprite()->version(), version);
    EXPECT_EQ(SpritePixel(*texture->sprite(), 8, 8)[3], 255);
    EXPECT_NE(SpritePixel(*texture->sprite(), 8, 8), (Rgba{0, 255, 0, 255}));
}

TEST_F(RenderTarget, ViewportOfATargetCameraIsTheTexturesSize) {
    // Relies on SetUp adding the cell camera last.
    engine::Camera* cell = engine::Camera::allCameras().back();
    EXPECT_FLOAT_EQ(cell->pixelRect().width, 16);
    EXPECT_FLOAT_EQ(cell->aspect(), 1);
}

// Built on EngineTest, not RenderTest, so no renderer is attached to serve the request.
class HeadlessTargetTexture : public EngineTest {};

TEST_F(HeadlessTargetTexture, NothingIsDrawnAndTheSpriteStaysPlain) {
    engine::RenderTexture& texture = engine::RenderTexture::Create("cell", 8, 8, Color::Blue());
    engine::Camera& camera = engine::GameObject::Create("Cam").AddComponent<engine::Camera>();
    camera.targetTexture = texture;
    texture.Request();
    Frames(3);
    EXPECT_EQ(SpritePixel(*texture.sprite(), 4, 4), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace spindrop::test
