// A renderer's world box holds its mesh's corners wherever the transform chain puts them.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::Vector3;

// The fixture adds nothing of its own; a separate name just groups the bounds tests.
class RendererBoundsTest : public EngineTest {};

TEST_F(RendererBoundsTest, TheWorldBoxIsTheTightBoxOfTheMovedCorners) {
    // The first case moves nothing, so the world box must equal the mesh's own box. The second
    // turns a stretched child through its parent. The third adds a scale of -3 on y, which swaps
    // low and high corners along that axis while the extents must still come out positive.
    const struct {
        Vector3 parentEuler, euler, scale, position;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        {{0, 30, 0}, {0, 0, 0}, {2, 1, 0.5f}, {3, -1, 2}},
        {{10, 45, 0}, {0, 20, 70}, {1, -3, 1}, {-4, 0, 1}},
    };
    for (const auto& c : cases) {
        engine::World::Get().Reset();
        engine::GameObject& parent = engine::GameObject::Create("Parent");
        parent.transform().SetEulerAngles(c.parentEuler);
        engine::GameObject& piece = engine::GameObject::Create("Piece", &parent.transform());
        piece.transform().SetLocalEulerAngles(c.euler);
        piece.transform().SetLocalScale(c.scale);
        piece.transform().SetLocalPosition(c.position);
        auto mesh = engine::MeshGen::Box({1, 2, 3});
        piece.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
        const auto& renderer = piece.AddComponent<engine::MeshRenderer>();

        const engine::Bounds& local = mesh->bounds();
        const engine::Matrix4x4& m = piece.transform().localToWorldMatrix();
        // Starting from the infinities lets the first corner set both ends of the box.
        Vector3 lo(INFINITY), hi(-INFINITY);
        // The three bits of the counter pick the signs on x, y and z: corner 5, binary 101, is (1,
        // -1, 1).
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f,
                               (corner & 4) ? 1.f : -1.f);
            // A w of 1 lets the matrix's translation act on the corner; with 0 the position would
            // be lost.
            const Vector3 p(m * engine::Vector4(local.center + sign * local.extents, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const engine::Bounds world = renderer.bounds();
        EXPECT_LT(glm::distance(world.center, (lo + hi) * 0.5f), 1e-4f);
        EXPECT_LT(glm::distance(world.extents, (hi - lo) * 0.5f), 1e-4f);
    }
}

}  // namespace
}  // namespace spindrop::test
