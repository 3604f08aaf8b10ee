/*
 * Checks how rigid bodies move and how colliders attach to them: kinematic hold, drag, frozen
 * axes, gravity, fast bodies, faulty meshes and colliders on child objects. The tests build a
 * small scene with the fixture's helpers, advance it by frames and then read positions, velocities
 * and the recorders' counts. Most advance by kStep, so that one frame is one physics step and the
 * expected values can be calculated from the number of steps. Gravity, time scale and the world
 * are shared engine state that some tests change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"

namespace spindrop::test {
namespace {

using engine::GameObject;
using engine::Vector3;

TEST_F(PhysicsTest, KinematicBodyHoldsStillAndKeepsItsPose) {
    GameObject& ball = Ball({0, 10, 0});
    // Let the ball gain speed first, so that the zero velocity checked below comes from the switch
    // to kinematic.
    Frames(10, kStep);
    Body(ball).SetIsKinematic(true);
    const Vector3 held = ball.transform().position();
    Frames(50, kStep);
    EXPECT_EQ(ball.transform().position(), held);
    EXPECT_EQ(Body(ball).velocity(), Vector3(0));

    Body(ball).SetIsKinematic(false);
    // The ball starts again from rest: in 0.2 s it falls about 0.5 * 9.81 * 0.2 * 0.2 = 0.2, well
    // past the 0.1 asked for.
    Frames(10, kStep);
    EXPECT_LT(ball.transform().position().y, held.y - 0.1f);
}

// The parameter is the drag value.
class DragTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(DragTest, EachStepKeepsOneMinusDragTimesStepOfTheVelocity) {
    const float drag = GetParam();
    GameObject& ball = Ball({0, 0, 0});
    Body(ball).SetUseGravity(false);
    Body(ball).SetDrag(drag);
    Body(ball).SetVelocity({10, 0, 0});
    for (int step = 1; step <= 20; ++step) {
        Frames(1, kStep);
        // Drag 2 keeps 1 - 2 * 0.02 = 0.96 of the speed per step, so 10 becomes 9.6 and then
        // 9.216. Drag 60 would give -0.2; the clamp to 0 means the ball stops in the first step
        // and does not reverse.
        const float expected = 10.0f * std::pow(std::max(0.0f, 1.0f - drag * kStep), float(step));
        ASSERT_NEAR(Body(ball).velocity().x, expected, 1e-3f) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest, ::testing::Values(0.0f, 2.0f, 6.2f, 60.0f));

TEST_F(PhysicsTest, FrozenAxesStayAndGravityAndTimeScaleAreHonoured) {
    GameObject& ball = Ball({1, 5, 2});
    Body(ball).SetConstraints(engine::RigidbodyConstraints::FreezePositionX |
                              engine::RigidbodyConstraints::FreezePositionZ);
    Body(ball).SetVelocity({3, 0, 3});
    engine::Physics::SetGravity({0, -20, 0});
    Frames(10, kStep);
    // Compared exactly, because a frozen axis must not drift at all, even with a velocity of 3 set
    // along it.
    EXPECT_EQ(ball.transform().position().x, 1.0f);
    EXPECT_EQ(ball.transform().position().z, 2.0f);
    // Ten steps of 0.02 s at -20 give a speed of -4.
    EXPECT_NEAR(Body(ball).velocity().y, -20 * 10 * kStep, 1e-3f);

    engine::Time::SetTimeScale(0);
    const Vector3 paused = ball.transform().position();
    Frames(10, kStep);
    EXPECT_EQ(ball.transform().position(), paused);
}

TEST_F(PhysicsTest, ResetGivesAFreshWorldWithDefaultGravity) {
    engine::Physics::SetGravity({0, 0, 0});
    // Its reference is not kept, because Reset discards the objects of the old world.
    Ball({0, 0, 0});
    engine::World::Get().Reset();
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -9.81f, 0));
    GameObject& ball = Ball({0, 0, 0});
    Frames(10, kStep);
    EXPECT_LT(Body(ball).velocity().y, -1.0f);
}

// The parameter is the frame rate. It varies how many physics steps fall into a frame, from
// several to none.
class TunnellingTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TunnellingTest, FastBallNeverPassesAThinPieceAndBouncesAtFullSpeed) {
    const int fps = GetParam();
    GameObject& piece = MeshPiece("Piece", {0, 0, 0}, {4, 1, 4});
    GameObject& ball = Ball({0, 12, 0}, 0.2f);
    auto bouncy = std::make_shared<engine::PhysicMaterial>();
    bouncy->bounciness = 0.9f;
    ball.GetComponent<engine::SphereCollider>()->SetMaterial(bouncy);
    Body(ball).SetUseGravity(false);
    // At 60 units per second the ball covers 1.2 in a step of 0.02 s, more than the piece's
    // thickness of 1, so testing only the end position of a step could miss the piece.
    Body(ball).SetVelocity({0, -60, 0});
    for (int frame = 0; frame < fps; ++frame) {
        Frames(1, 1.0f / float(fps));
        // The top of the piece is at 0.5: the ball's centre never gets near its bottom.
        ASSERT_GT(ball.transform().position().y, 0.6f) << "frame " << frame;
    }
    // Without gravity the ball does not come back after the bounce, so one second of frames holds
    // a single contact. It leaves at 0.9 * 60 = 54.
    EXPECT_EQ(Recorder(piece).collisions, 1);
    EXPECT_NEAR(Body(ball).velocity().y, 0.9f * 60.0f, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TunnellingTest, ::testing::Values(30, 60, 240));

// One faulty mesh, with the text that the log line must carry after the mesh name.
struct BadMesh {
    const char* what;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

class BadMeshTest : public PhysicsTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshTest, IsRejectedWithALogLineAndRebuiltOnceFixed) {
    const BadMesh bad = GetParam();
    auto mesh = std::make_shared<engine::Mesh>("Broken");
    mesh->SetVertices(bad.vertices);
    mesh->SetTriangles(bad.triangles);
    GameObject& piece = GameObject::Create("Piece");
    piece.transform().SetPosition({0, -0.5f, 0});
    auto& collider = piece.AddComponent<engine::MeshCollider>();
    collider.SetSharedMesh(mesh);
    EXPECT_TRUE(
        log.Contains("MeshCollider on 'Piece' ignored: mesh 'Broken' " + std::string(bad.what)))
        << ::testing::PrintToString(log.lines());
    // A rejected mesh leaves the collider with empty bounds.
    EXPECT_EQ(collider.bounds().size(), Vector3(0));

    auto cube = CubeMesh({10, 1, 10});
    // The same mesh object is refilled and the collider is not told. It has to notice the change
    // itself for the ball to land.
    mesh->SetVertices(cube->vertices());
    mesh->SetTriangles(cube->triangles());
    GameObject& ball = Ball({0, 2, 0});
    Frames(60, kStep);
    EXPECT_EQ(Recorder(ball).collisions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadMeshTest,
    ::testing::Values(
        BadMesh{"has no triangles", {}, {}},
        BadMesh{"is degenerate", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2}},
        BadMesh{"has a triangle index out of range", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 5}},
        BadMesh{"has a triangle list that is not a multiple of 3",
                {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                {0, 1}}));

}  // namespace
}  // namespace spindrop::test

namespace spindrop::test {
namespace {

TEST_F(PhysicsTest, ChildCollidersAreOneBodyThatHearsItsContacts) {
    GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({0, 3, 0});
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<ContactRecorder>();
    GameObject& shell = GameObject::Create("Shell", &ball.transform());
    // The only solid sphere hangs 1 below the body, so the body comes to rest at 1 + 0.5 = 1.5
    // above the floor's top at 0.
    shell.transform().SetLocalPosition({0, -1, 0});
    shell.AddComponent<engine::SphereCollider>();
    shell.AddComponent<ContactRecorder>();
    GameObject& aura = GameObject::Create("Aura", &ball.transform());
    auto& auraSphere = aura.AddComponent<engine::SphereCollider>();
    auraSphere.SetRadius(2);
    auraSphere.SetIsTrigger(true);
    aura.AddComponent<ContactRecorder>();

    Frames(100, kStep);
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f);
    EXPECT_EQ(shell.GetComponent<engine::SphereCollider>()->attachedRigidbody(), &Body(ball));
    // Both the child that owns the collider and the parent that owns the body hear the contact,
    // once each. The floor is told the name of the collider's object, Shell, and not Ball.
    EXPECT_EQ(Recorder(shell).collisions, 1);
    EXPECT_EQ(Recorder(ball).collisions, 1);
    EXPECT_EQ(Recorder(floor).others, std::vector<std::string>{"Shell"});
    // The body's own trigger never fires on the body.
    EXPECT_EQ(Recorder(aura).triggers + Recorder(ball).triggers, 0);
}

TEST_F(PhysicsTest, CollidersOfADisabledBodyStayAsStillOnes) {
    GameObject& rock = Ball({0, 0, 0});
    Body(rock).SetUseGravity(false);
    // Disabling the body leaves its collider in the world as an obstacle that belongs to no body,
    // hence the null attachedRigidbody below.
    Body(rock).SetEnabled(false);
    GameObject& ball = Ball({0, 3, 0});
    Frames(60, kStep);
    EXPECT_EQ(rock.transform().position(), Vector3(0));
    EXPECT_EQ(Recorder(ball).collisions, 1);
    // Two radii of 0.5 stacked on the rock's centre at 0 put the ball's centre at 1.
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(rock.GetComponent<engine::Collider>()->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace spindrop::test
