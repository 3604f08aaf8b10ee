// Renderers outside a camera's view are left out of the frame, and nothing that can be seen
// is: a tower seen from inside, and boxes reaching into the view from outside its edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/mesh_gen.h"
#include "render_fixture.h"

namespace spindrop::test {
namespace {

using engine::Color;
using engine::Vector3;

class RenderCulling : public RenderTest {
protected:
    static Rgba Of(const Color& c) {
        return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f), 255};
    }
};

TEST_F(RenderCulling, TowerSeenFromInsideShowsEveryPieceInView) {
    engine::Camera& camera = AddCamera();
    camera.transform().SetPosition({0, 0, 0});
    camera.fieldOfView = 90;
    // A turned ring of pieces round the camera, each in a colour of its own.
    engine::GameObject& ring = engine::GameObject::Create("Ring");
    ring.transform().SetLocalEulerAngles({0, 10, 0});
    auto mesh = engine::MeshGen::Box({1.5f, 1.0f, 0.3f});
    constexpr int kPieces = 12;
    std::vector<Color> colours;
    std::vector<engine::Transform*> pieces;
    for (int i = 0; i < kPieces; ++i) {
        const Color c{float(i % 3) / 2.0f, float(i / 3 % 2), float(i / 6), 1};
        colours.push_back(c);
        engine::GameObject& piece = AddMesh("Piece", mesh, Unlit(c), {0, 0, 0});
        piece.transform().SetParent(&ring.transform(), false);
        piece.transform().SetLocalEulerAngles({0, 30.0f * float(i), 0});
        piece.transform().SetLocalPosition(piece.transform().localRotation() * Vector3(0, 0, 3));
        pieces.push_back(&piece.transform());
    }
    Render();

    int checked = 0;
    for (int i = 0; i < kPieces; ++i) {
        const Vector3 screen = camera.WorldToScreenPoint(pieces[size_t(i)]->position());
        if (screen.z <= 0 || screen.x < 1 || screen.x > float(width - 1) || screen.y < 1 ||
            screen.y > float(height - 1))
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixel(int(screen.x), height - 1 - int(screen.y)), Of(colours[size_t(i)]));
        ++checked;
    }
    EXPECT_GE(checked, 2);
    EXPECT_GT(engine::render::Renderer::Get().lastFrame().culled, 0);  // the ones behind
}

TEST_F(RenderCulling, BoxesReachingInFromOutsideTheEdgeAreDrawn) {
    engine::Camera& camera = AddCamera(true);
    camera.orthographicSize = 2;  // x from -2 to 2 across the 64 pixels
    // A bar whose centre is far left of the view and whose end reaches 0.5 units in.
    AddMesh("Bar", engine::MeshGen::Box({6, 1, 1}), Unlit(Color::Red()), {-4.5f, 1, 0});
    // The same bar along Z, turned by its parent to lie along X on the right side.
    engine::GameObject& turner = engine::GameObject::Create("Turner");
    turner.transform().SetPosition({4.5f, -1, 0});
    turner.transform().SetEulerAngles({0, 90, 0});
    engine::GameObject& turned =
        AddMesh("Turned", engine::MeshGen::Box({1, 1, 6}), Unlit(Color::Green()), {0, 0, 0});
    turned.transform().SetParent(&turner.transform(), false);
    // Wholly outside: behind the camera.
    AddMesh("Behind", engine::MeshGen::Cube(1), Unlit(Color::White()), {0, 0, -20});
    Render();

    EXPECT_EQ(Pixel(2, 16), (Rgba{255, 0, 0, 255}));   // x = -1.9, y = +1
    EXPECT_EQ(Pixel(61, 48), (Rgba{0, 255, 0, 255}));  // x = +1.9, y = -1
    EXPECT_EQ(Pixel(32, 32), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(engine::render::Renderer::Get().lastFrame().culled, 1);
}

}  // namespace
}  // namespace spindrop::test
