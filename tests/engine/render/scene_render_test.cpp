#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/mesh_gen.h"
#include "render_fixture.h"

namespace spindrop::test {
namespace {

using engine::Color;

class RenderScene : public RenderTest {};

TEST_F(RenderScene, ColouredCubeCoversTheCentreAndLeavesTheBackground) {
    engine::Camera& camera = AddCamera(true);
    camera.orthographicSize = 2;  // 4 world units span the 64 pixels
    camera.backgroundColor = Color::Blue();
    // A unit cube left of centre in red, and one right of centre in green.
    AddMesh("Red", engine::MeshGen::Cube(1), Unlit(Color::Red()), {-1, 0, 0});
    AddMesh("Green", engine::MeshGen::Cube(1), Unlit(Color::Green()), {1, 0, 0});
    Render();

    EXPECT_EQ(Pixel(16, 32), (Rgba{255, 0, 0, 255}));  // x = -1 in world units
    EXPECT_EQ(Pixel(48, 32), (Rgba{0, 255, 0, 255}));  // x = +1
    EXPECT_EQ(Pixel(32, 32), (Rgba{0, 0, 255, 255}));  // the gap between them
    EXPECT_EQ(Pixel(16, 4), (Rgba{0, 0, 255, 255}));   // above the red cube
}

TEST_F(RenderScene, DirectionalLightBrightensTheFaceItShinesOn) {
    AddCamera();
    auto lit = std::make_shared<engine::Material>("Standard");
    lit->SetColor("_Color", Color::Grey());
    engine::GameObject& cube = AddMesh("Cube", engine::MeshGen::Cube(3), lit, {0, 0, 0});
    engine::RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    Render();
    const int dark = Pixel(32, 32)[0];

    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.AddComponent<engine::Light>();
    sun.transform().SetEulerAngles({0, 0, 0});  // shining along +Z onto the face at -Z
    Render();
    const int bright = Pixel(32, 32)[0];

    EXPECT_NEAR(dark, 0.5 * 0.2 * 255, 3);
    EXPECT_NEAR(bright, 0.5 * 1.2 * 255, 3);
    cube.transform().SetEulerAngles({0, 45, 0});  // light now hits at 45 degrees
    Render();
    EXPECT_LT(Pixel(32, 32)[0], bright);
}

TEST_F(RenderScene, ResizedTargetKeepsTheViewportWholeAndTheAspect) {
    engine::Camera& camera = AddCamera(true);
    camera.orthographicSize = 2;
    AddMesh("Red", engine::MeshGen::Cube(1), Unlit(Color::Red()), {0, 0, 0});
    gl->Resize(128, 64);
    Render();

    EXPECT_EQ(engine::Screen::width(), 128);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // Height still spans 4 units, so the unit cube is 16 pixels wide and high, centred.
    EXPECT_EQ(Pixel(64, 32), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(64 + 6, 32 + 6), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(64 + 10, 32), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(64, 32 + 10), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderScene, CameraRectDrawsIntoItsPartOfTheScreenOnly) {
    engine::Camera& camera = AddCamera(true);
    camera.rect = {0.5f, 0, 0.5f, 1};  // the right half
    camera.backgroundColor = Color::Green();
    Render();
    EXPECT_EQ(Pixel(10, 32), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(50, 32), (Rgba{0, 255, 0, 255}));
}

TEST_F(RenderScene, TransparentSurfacesBlendBackToFront) {
    AddCamera(true);
    AddMesh("Back", engine::MeshGen::Quad(4), Unlit(Color::Red()), {0, 0, 1});
    auto glass = Unlit({0, 0, 1, 0.5f});
    glass->renderQueue = engine::RenderQueue::Transparent;
    AddMesh("Glass", engine::MeshGen::Quad(4), glass, {0, 0, 0});
    Render();
    const Rgba mixed = Pixel(32, 32);
    EXPECT_NEAR(mixed[0], 128, 2);
    EXPECT_NEAR(mixed[2], 128, 2);
}

TEST_F(RenderScene, SharedMeshAndMaterialAreDrawnTogether) {
    AddCamera();
    auto mesh = engine::MeshGen::Cube(0.1f);
    auto shared = Unlit(Color::White());
    for (int i = 0; i < 500; ++i) {
        AddMesh("Piece", mesh, shared, {float(i % 25) * 0.2f - 2.5f, float(i / 25) * 0.2f - 2, 0});
    }
    Render();
    EXPECT_EQ(engine::render::Renderer::Get().lastFrame().drawCalls, 1);
    EXPECT_EQ(engine::render::Renderer::Get().lastFrame().instances, 500);

    // Per-object colour copies still share a draw; another mesh needs one more.
    engine::GameObject* piece = engine::GameObject::Find("Piece");
    piece->GetComponent<engine::MeshRenderer>()->material()->SetColor("_Color", Color::Red());
    AddMesh("Other", engine::MeshGen::Sphere(0.1f), shared, {0, 0, 0});
    Render();
    EXPECT_EQ(engine::render::Renderer::Get().lastFrame().drawCalls, 2);
}

}  // namespace
}  // namespace spindrop::test
