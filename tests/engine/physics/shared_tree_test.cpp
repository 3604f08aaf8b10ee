// Pieces that share a mesh share its collision tree, a burst of pieces joins a group whose
// tree is built once before the step, pieces that join and leave during play go into the
// tree one by one, and a tower of many pieces spreads over several Bullet objects: none of
// it changes what the ball meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"

namespace spindrop::test {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kRings = 8;
constexpr int kPiecesPerRing = 8;  // 64 pieces: more than a tree takes one by one

struct Outcome {
    std::vector<std::string> others;
    std::vector<Vector3> normals;
    std::vector<Vector3> positions;
};

class SharedTreeTest : public PhysicsTest {
protected:
    // A turning tower of rings of mesh pieces; what the balls over some of them met.
    Outcome Run(bool shareMesh) {
        engine::World::Get().Reset();
        auto shared = CubeMesh({1.5f, 0.5f, 1.5f}, "Piece");
        GameObject& tower = GameObject::Create("Tower");
        for (int r = 0; r < kRings; ++r) {
            GameObject& ring = GameObject::Create("Ring", &tower.transform());
            ring.transform().SetLocalPosition({0, -3.0f * float(r), 0});
            for (int i = 0; i < kPiecesPerRing; ++i) {
                GameObject& piece = GameObject::Create(
                    "P" + std::to_string(r) + "_" + std::to_string(i), &ring.transform());
                piece.transform().SetLocalEulerAngles({0, 45.0f * float(i), 0});
                piece.transform().SetLocalPosition(piece.transform().localRotation() *
                                                   Vector3(0, 0, 3));
                piece.AddComponent<engine::MeshCollider>().SetSharedMesh(
                    shareMesh ? shared : CubeMesh({1.5f, 0.5f, 1.5f}, "Piece"));
            }
        }
        return DropBalls(tower);
    }
    // The tower of the first test built at once, against one that starts with other rings and
    // reaches the same rings mid-level: rings leave, rings join a few pieces a step, one joins
    // in a burst.
    Outcome RunChurned(bool churn) {
        engine::World::Get().Reset();
        auto mesh = CubeMesh({1.5f, 0.5f, 1.5f}, "Piece");
        GameObject& tower = GameObject::Create("Tower");
        std::vector<GameObject*> pieces;
        auto addPiece = [&](GameObject& ring, const std::string& name, int i) {
            GameObject& piece = GameObject::Create(name, &ring.transform());
            piece.transform().SetLocalEulerAngles({0, 45.0f * float(i), 0});
            piece.transform().SetLocalPosition(piece.transform().localRotation() *
                                               Vector3(0, 0, 3));
            piece.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
        };
        auto addRing = [&](const std::string& name, float y) -> GameObject& {
            GameObject& ring = GameObject::Create(name, &tower.transform());
            ring.transform().SetLocalPosition({0, y, 0});
            return ring;
        };
        auto frames = [this](int count) { Frames(count, kStep); };
        std::vector<GameObject*> leaving;
        if (churn) {
            for (int r = 0; r < kRings; ++r) {
                GameObject& ring = addRing("Old" + std::to_string(r), -3.0f * float(r) - 1.5f);
                for (int i = 0; i < kPiecesPerRing; ++i)
                    addPiece(ring, "Old" + std::to_string(r) + "_" + std::to_string(i), i);
                leaving.push_back(&ring);
            }
            frames(2);
        }
        for (int r = 0; r < kRings; ++r) {
            GameObject& ring = addRing("Ring" + std::to_string(r), -3.0f * float(r));
            for (int i = 0; i < kPiecesPerRing; ++i) {
                addPiece(ring, "P" + std::to_string(r) + "_" + std::to_string(i), i);
                // Two pieces a step, and the last ring all at once.
                if (churn && r + 1 < kRings && i % 2 == 1)
                    frames(1);
            }
            if (churn && r < int(leaving.size()))
                engine::Destroy(*leaving[size_t(r)]);
        }
        return DropBalls(tower);
    }
    // Balls over every other ring while the tower turns; what they met.
    Outcome DropBalls(GameObject& tower) {
        std::vector<GameObject*> balls;
        for (int r = 0; r < kRings; r += 2)
            balls.push_back(&Ball({0, 1.0f - 3.0f * float(r), 3}, 0.3f));
        for (int frame = 0; frame < 40; ++frame) {
            tower.transform().Rotate({0, 1, 0}, 0.5f);
            Frames(1, kStep);
        }
        Outcome outcome;
        for (GameObject* ball : balls) {
            const ContactRecorder& recorder = Recorder(*ball);
            outcome.others.insert(outcome.others.end(), recorder.others.begin(),
                                  recorder.others.end());
            outcome.normals.insert(outcome.normals.end(), recorder.normals.begin(),
                                   recorder.normals.end());
            outcome.positions.push_back(ball->transform().position());
        }
        return outcome;
    }
};

TEST_F(SharedTreeTest, SharedAndOwnTreesGiveTheSameContacts) {
    const Outcome own = Run(false);
    const Outcome shared = Run(true);
    // Each ball lands once on the piece under it and rests there as the tower turns.
    ASSERT_EQ(own.others, (std::vector<std::string>{"P0_0", "P2_0", "P4_0", "P6_0"}));
    EXPECT_EQ(shared.others, own.others);
    ASSERT_EQ(shared.normals.size(), own.normals.size());
    for (size_t i = 0; i < own.normals.size(); ++i)
        EXPECT_LT(glm::distance(shared.normals[i], own.normals[i]), 1e-5f) << i;
    for (size_t i = 0; i < own.positions.size(); ++i) {
        EXPECT_LT(glm::distance(shared.positions[i], own.positions[i]), 1e-5f) << i;
        EXPECT_NEAR(own.positions[i].y, 0.25f + 0.3f - 6.0f * float(i), 0.25f) << i;
    }
}

TEST_F(SharedTreeTest, PiecesThatLeaveAndJoinMidLevelMeetTheBallAsAFreshBuild) {
    const Outcome fresh = RunChurned(false);
    const Outcome churned = RunChurned(true);
    ASSERT_EQ(fresh.others, (std::vector<std::string>{"P0_0", "P2_0", "P4_0", "P6_0"}));
    EXPECT_EQ(churned.others, fresh.others);
    ASSERT_EQ(churned.normals.size(), fresh.normals.size());
    for (size_t i = 0; i < fresh.normals.size(); ++i)
        EXPECT_LT(glm::distance(churned.normals[i], fresh.normals[i]), 1e-5f) << i;
    for (size_t i = 0; i < fresh.positions.size(); ++i)
        EXPECT_LT(glm::distance(churned.positions[i], fresh.positions[i]), 1e-5f) << i;
}

TEST_F(SharedTreeTest, AnEditedSharedMeshReachesEveryPieceAndABurstIsHitBeforeItsStep) {
    auto mesh = CubeMesh({2, 1, 2}, "Shared");
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 40; ++i) {
        GameObject& piece = GameObject::Create("Piece" + std::to_string(i));
        piece.transform().SetPosition({4.0f * float(i), 0, 0});
        piece.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
        pieces.push_back(&piece);
    }
    // No step yet: the group's tree is still to be built.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({80, 5, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Piece20");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // Twice as tall: every piece takes the new shape.
    auto taller = CubeMesh({2, 2, 2});
    mesh->SetVertices(taller->vertices());
    Frames(1, kStep);
    for (int i : {0, 39}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(engine::Physics::Raycast({4.0f * float(i), 5, 0}, {0, -1, 0}, 10, hit));
        EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    }
}

// 40 rings of 16 pieces under one turning tower: more pieces than one Bullet object of a
// group holds.
TEST_F(SharedTreeTest, ATallTowerIsMetEverywhereAndAnEmptiedPartTakesNewPieces) {
    constexpr int kTallRings = 40;
    constexpr int kTallPieces = 16;
    auto mesh = CubeMesh({0.9f, 0.5f, 1.5f}, "Piece");
    GameObject& tower = GameObject::Create("Tower");
    auto addRing = [&](const std::string& name, float y) -> GameObject& {
        GameObject& ring = GameObject::Create(name, &tower.transform());
        ring.transform().SetLocalPosition({0, y, 0});
        for (int i = 0; i < kTallPieces; ++i) {
            GameObject& piece =
                GameObject::Create(name + "_" + std::to_string(i), &ring.transform());
            piece.transform().SetLocalEulerAngles({0, 360.0f / kTallPieces * float(i), 0});
            piece.transform().SetLocalPosition(piece.transform().localRotation() *
                                               Vector3(0, 0, 3));
            piece.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
        }
        return ring;
    };
    std::vector<GameObject*> rings;
    for (int r = 0; r < kTallRings; ++r)
        rings.push_back(&addRing("R" + std::to_string(r), -3.0f * float(r)));
    std::vector<GameObject*> balls;
    for (int r : {0, 20, 39})
        balls.push_back(&Ball({0, 1.0f - 3.0f * float(r), 3}, 0.3f));
    for (int frame = 0; frame < 40; ++frame) {
        tower.transform().Rotate({0, 1, 0}, 0.1f);
        Frames(1, kStep);
    }
    EXPECT_EQ(Recorder(*balls[0]).others, (std::vector<std::string>{"R0_0"}));
    EXPECT_EQ(Recorder(*balls[1]).others, (std::vector<std::string>{"R20_0"}));
    EXPECT_EQ(Recorder(*balls[2]).others, (std::vector<std::string>{"R39_0"}));

    // The first 16 rings gone, then a new ring in their place: it is solid at once. The rays
    // come down a quarter turn away from the balls, onto piece 4.
    for (int r = 0; r < 16; ++r)
        engine::Destroy(*rings[size_t(r)]);
    Frames(1, kStep);
    const Vector3 over = tower.transform().rotation() * Vector3(3, 5, 0);
    engine::RaycastHit hit;
    EXPECT_FALSE(engine::Physics::Raycast(over, {0, -1, 0}, 6, hit));
    addRing("New", 0);
    Frames(1, kStep);
    ASSERT_TRUE(engine::Physics::Raycast(over, {0, -1, 0}, 6, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "New_4");
    ASSERT_TRUE(engine::Physics::Raycast(over - Vector3(0, 63.5f, 0), {0, -1, 0}, 3, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "R20_4");
}

}  // namespace
}  // namespace spindrop::test
