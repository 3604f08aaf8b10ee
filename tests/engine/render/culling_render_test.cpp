// Renderers outside a camera's view are left out of the frame, and nothing that can be seen
// is: a tower seen from inside, and boxes reaching into the view from outside its edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/objects.h"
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

    // A ring of pieces round the camera, each in a colour of its own.
    engine::Transform& BuildRing(float degrees) {
        engine::GameObject& ring = engine::GameObject::Create("Ring");
        ring.transform().SetLocalEulerAngles({0, degrees, 0});
        auto mesh = engine::MeshGen::Box({1.5f, 1.0f, 0.3f});
        colours.clear();
        pieces.clear();
        for (int i = 0; i < kPieces; ++i) {
            const Color c{float(i % 3) / 2.0f, float(i / 3 % 2), float(i / 6), 1};
            colours.push_back(c);
            engine::GameObject& piece = AddMesh("Piece", mesh, Unlit(c), {0, 0, 0});
            piece.transform().SetParent(&ring.transform(), false);
            piece.transform().SetLocalEulerAngles({0, 30.0f * float(i), 0});
            piece.transform().SetLocalPosition(piece.transform().localRotation() *
                                               Vector3(0, 0, 3));
            pieces.push_back(&piece.transform());
        }
        return ring.transform();
    }
    // Every piece whose centre is on screen shows its colour; returns how many were seen.
    int ExpectPiecesInViewDrawn(const engine::Camera& camera) {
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
        return checked;
    }
    engine::Camera& InsideCamera() {
        engine::Camera& camera = AddCamera();
        camera.transform().SetPosition({0, 0, 0});
        camera.fieldOfView = 90;
        return camera;
    }

    static constexpr int kPieces = 12;
    std::vector<Color> colours;
    std::vector<engine::Transform*> pieces;
};

TEST_F(RenderCulling, TowerSeenFromInsideShowsEveryPieceInView) {
    engine::Camera& camera = InsideCamera();
    BuildRing(10);
    Render();
    EXPECT_GE(ExpectPiecesInViewDrawn(camera), 2);
    EXPECT_GT(engine::render::Renderer::Get().lastFrame().culled, 0);  // the ones behind
}

TEST_F(RenderCulling, ATowerTurnedFrameAfterFrameCullsAsAFreshlyBuiltOne) {
    engine::Camera& camera = InsideCamera();
    engine::Transform& ring = BuildRing(0);
    Render();
    for (const float degrees : {10.0f, 55.0f, 100.0f, 190.0f, 280.0f}) {
        SCOPED_TRACE(degrees);
        ring.SetLocalEulerAngles({0, degrees, 0});
        Render();
        EXPECT_GE(ExpectPiecesInViewDrawn(camera), 2);
        const int culled = engine::render::Renderer::Get().lastFrame().culled;
        // A piece that moves on its own under the turned ring is followed too: piece 0 put
        // in front of a piece in view hides it, wherever piece 0 was before.
        int shown = 1;
        while (camera.WorldToScreenPoint(pieces[size_t(shown)]->position()).z <= 1.0f ||
               std::abs(camera.WorldToScreenPoint(pieces[size_t(shown)]->position()).x - 32) > 16)
            ++shown;
        const Vector3 home = pieces[0]->localPosition();
        const engine::Quaternion facing = pieces[0]->localRotation();
        pieces[0]->SetLocalPosition(pieces[size_t(shown)]->localPosition() * 0.6f);
        pieces[0]->SetLocalRotation(pieces[size_t(shown)]->localRotation());
        Render();
        const Vector3 screen = camera.WorldToScreenPoint(pieces[size_t(shown)]->position());
        EXPECT_EQ(Pixel(int(screen.x), height - 1 - int(screen.y)), Of(colours[0]));
        pieces[0]->SetLocalPosition(home);
        pieces[0]->SetLocalRotation(facing);
        Render();
        EXPECT_EQ(engine::render::Renderer::Get().lastFrame().culled, culled);
    }
    // The same angle built afresh culls the same pieces.
    const int turned = engine::render::Renderer::Get().lastFrame().culled;
    engine::DestroyImmediate(ring.gameObject());
    BuildRing(280);
    Render();
    EXPECT_EQ(engine::render::Renderer::Get().lastFrame().culled, turned);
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
