/*
 * Checks which contacts and ray hits the physics world reports, to whom and how often. Objects
 * from the fixture carry a ContactRecorder, so a test moves or changes colliders, runs frames and
 * reads the counts, names and normals gathered on either side. Many tests also read where the ball
 * ended up, which separates a missing report from a missing collision. Transforms changed between
 * frames, also those of parents, must reach the colliders by the time the following steps run.
 */
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"

namespace spindrop::test {
namespace {

using engine::GameObject;
using engine::PhysicMaterial;
using engine::Vector3;

// Bounciness of both materials and the share of the impact speed that should remain after the
// bounce.
struct BounceCase {
    float ball;
    float floor;
    float expected;  // the larger one wins
};

class BounceTest : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, ReboundFollowsTheCombinedBouncinessWithOneEnterPerLanding) {
    const BounceCase c = GetParam();
    GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto floorMaterial = std::make_shared<PhysicMaterial>();
    floorMaterial->bounciness = c.floor;
    floor.GetComponent<engine::BoxCollider>()->SetMaterial(floorMaterial);
    GameObject& ball = Ball({0, 3, 0});
    auto ballMaterial = std::make_shared<PhysicMaterial>();
    ballMaterial->bounciness = c.ball;
    ball.GetComponent<engine::SphereCollider>()->SetMaterial(ballMaterial);

    float previous = 0;
    float impact = 0;
    // Stays negative if no landing is seen, which makes the ratio check below fail.
    float rebound = -1;
    int landings = 0;
    for (int step = 0; step < 100; ++step) {
        Frames(1, kStep);
        const float vy = Body(ball).velocity().y;
        // Gravity can only lower vy, so a jump up by more than 1 while falling faster than 1 marks
        // a landing. For example, a ball arriving at -7 with bounciness 0.5 leaves at about 3.5.
        // Smaller hops near rest are not counted.
        if (previous < -1.0f && vy > previous + 1.0f) {
            ++landings;
            if (landings == 1) {
                // The speed of the step before the landing serves as impact speed, because the
                // landing step already holds the rebound.
                impact = -previous;
                rebound = vy;
            }
        }
        previous = vy;
    }

    EXPECT_NEAR(rebound / impact, c.expected, 0.08f);
    // A resting ball stays in contact: one landing, one enter.
    EXPECT_EQ(Recorder(ball).collisions, c.expected > 0 ? landings : 1);
    EXPECT_EQ(Recorder(floor).collisions, Recorder(ball).collisions);
    ASSERT_FALSE(Recorder(ball).normals.empty());
    // A normal points from the other object towards the one that receives the callback: up for the
    // ball, down for the floor.
    EXPECT_NEAR(Recorder(ball).normals[0].y, 1.0f, 1e-3f);
    EXPECT_NEAR(Recorder(floor).normals[0].y, -1.0f, 1e-3f);
    // Relative velocity is that of the other object as seen from the receiver, so a ball falling
    // onto a still floor gets a positive y.
    EXPECT_NEAR(Recorder(ball).firstRelativeVelocity.y, impact, 0.5f);
    // The resting centre is at 0.5. Anything below 0.4 would mean that the ball sank into the
    // floor.
    EXPECT_GT(ball.transform().position().y, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Materials, BounceTest,
                         ::testing::Values(BounceCase{0.5f, 0.0f, 0.5f},
                                           BounceCase{0.0f, 0.6f, 0.6f},
                                           BounceCase{0.9f, 0.3f, 0.9f},
                                           BounceCase{0.0f, 0.0f, 0.0f}));

TEST_F(PhysicsTest, TriggerReportsOneEnterPerEntryToBothSidesAndStopsNothing) {
    GameObject& gate = Box("Gate", {0, 0, 0}, {1, 1, 1});
    gate.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    GameObject& ball = Ball({-3, 0, 0}, 0.25f);
    Body(ball).SetUseGravity(false);
    Body(ball).SetVelocity({5, 0, 0});

    // 60 steps of 0.02 s at speed 5 cover 6 units, from -3 to 3. Arriving there shows that the
    // gate did not slow the ball.
    Frames(60, kStep);
    EXPECT_NEAR(ball.transform().position().x, 3.0f, 0.05f);
    EXPECT_EQ(Recorder(ball).triggers, 1);
    EXPECT_EQ(Recorder(gate).triggers, 1);

    // Flying back through the gate is a second entry and so a second report for both sides.
    Body(ball).SetVelocity({-5, 0, 0});
    Frames(60, kStep);
    EXPECT_EQ(Recorder(ball).triggers, 2);
    EXPECT_EQ(Recorder(gate).triggers, 2);
    EXPECT_EQ(Recorder(ball).collisions, 0);
    EXPECT_EQ(Recorder(ball).others[0], "Gate");
    EXPECT_EQ(Recorder(gate).others[0], "Ball");
}

// The ways to take a collider out of the world; they must look the same to the ball.
enum class Removal { DisableCollider, DeactivateObject, DestroyCollider, DestroyObject };

class RemovedColliderTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovedColliderTest, NeverReportsAndLetsTheBallThrough) {
    GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& ball = Ball({0, 2, 0});
    // The ball falls only about 0.06 here, so the floor is already part of the running world but
    // has not been touched when it is removed.
    Frames(5, kStep);
    auto* box = floor.GetComponent<engine::BoxCollider>();
    switch (GetParam()) {
        case Removal::DisableCollider:
            box->SetEnabled(false);
            break;
        case Removal::DeactivateObject:
            floor.SetActive(false);
            break;
        case Removal::DestroyCollider:
            engine::Destroy(*box);
            break;
        case Removal::DestroyObject:
            engine::Destroy(floor);
            break;
    }
    Frames(60, kStep);
    EXPECT_EQ(Recorder(ball).collisions, 0);
    // After 65 steps, or 1.3 s, free fall has covered about 8.3 units from a height of 2, so the
    // limit of -5 leaves room to spare.
    EXPECT_LT(ball.transform().position().y, -5.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovedColliderTest,
                         ::testing::Values(Removal::DisableCollider, Removal::DeactivateObject,
                                           Removal::DestroyCollider, Removal::DestroyObject));

TEST_F(PhysicsTest, ReenabledColliderReportsANewEnter) {
    GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& ball = Ball({0, 1, 0});
    // The fall of 0.5 takes about 0.32 s, or 16 steps, so the ball has long been resting after 40.
    Frames(40, kStep);
    ASSERT_EQ(Recorder(ball).collisions, 1);

    // Resting on the floor: off and on again is a new contact.
    floor.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // No frame runs between off and on, and yet the contact must be reported again.
    floor.GetComponent<engine::BoxCollider>()->SetEnabled(true);
    Frames(5, kStep);
    EXPECT_EQ(Recorder(ball).collisions, 2);
}

// Turns its object by a fixed rate in every Update.
class Spinner : public engine::Component {
public:
    float degreesPerSecond = 90;
    void Update() override {
        transform().Rotate(Vector3(0, 1, 0), degreesPerSecond * engine::Time::deltaTime());
    }
};

TEST_F(PhysicsTest, PieceUnderATurningParentIsHitWhereTheParentPutIt) {
    GameObject& tower = GameObject::Create("Tower");
    tower.AddComponent<Spinner>();
    GameObject& piece = MeshPiece("Piece", {3, 0, 0}, {1, 1, 1}, &tower.transform());
    Frames(50, kStep);  // one second: a quarter turn takes +X to -Z
    tower.GetComponent<Spinner>()->SetEnabled(false);
    Frames(1, kStep);  // the world holds the pose of the last fixed step

    // Rotating the tower moves the piece from (3, 0, 0) to (0, 0, -3), although the piece's own
    // local position is never changed.
    const Vector3 center = piece.GetComponent<engine::MeshCollider>()->bounds().center;
    EXPECT_NEAR(center.x, 0.0f, 0.05f);
    EXPECT_NEAR(center.z, -3.0f, 0.05f);

    GameObject& onPiece = Ball({0, 3, -3});
    // This ball stands over the place the piece has left. It must fall through, or a stale
    // collider is still there.
    GameObject& onOldPlace = Ball({3, 3, 0});
    Frames(60, kStep);
    EXPECT_EQ(Recorder(onPiece).collisions, 1);
    EXPECT_EQ(Recorder(onPiece).others[0], "Piece");
    EXPECT_EQ(Recorder(onOldPlace).collisions, 0);
    EXPECT_LT(onOldPlace.transform().position().y, -2.0f);
}

TEST_F(PhysicsTest, LossyScaleOfTheParentScalesThePiece) {
    GameObject& tower = GameObject::Create("Tower");
    tower.transform().SetLocalScale({2, 2, 2});
    // The tower's scale of 2 applies to both offset and size: the centre goes from 1.5 to 3 and
    // the height from 1 to 2. The top is then at 1 and the ball rests at 1.5.
    GameObject& piece = Box("Piece", {1.5f, 0, 0}, {1, 1, 1}, &tower.transform());
    const engine::Bounds bounds = piece.GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_NEAR(bounds.center.x, 3.0f, 1e-3f);
    EXPECT_NEAR(bounds.size().y, 2.0f, 0.01f);

    GameObject& ball = Ball({3, 3, 0});
    Frames(60, kStep);
    EXPECT_EQ(Recorder(ball).collisions, 1);
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestSolidPieceAndSkipsTriggers) {
    GameObject& tower = GameObject::Create("Tower");
    Box("Near", {0, 0, 2}, {1, 1, 1}, &tower.transform());
    Box("Far", {0, 0, 5}, {1, 1, 1}, &tower.transform());
    // Not a child of the tower, so it stays on the +Z side when the tower turns.
    Box("Sensor", {0, 0, 1}, {1, 1, 0.2f}).GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // The half turn carries Near to z = -2 and Far to z = -5, so a cast that still used the old
    // places would find nothing along -Z.
    tower.transform().SetLocalEulerAngles({0, 180, 0});
    Frames(1, kStep);

    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, -1}, 10, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    // Near's closest face is at z = -1.5, and its normal faces back towards the origin of the ray.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f);
    // On this side only the trigger is left, and a ray does not report it.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
}

}  // namespace
}  // namespace spindrop::test

namespace spindrop::test {
namespace {

// Two ways to bring the piece to z = 10: through its own transform, or by handing it to another
// parent.
enum class Move { LocalPosition, Reparent };

class MovedPieceTest : public PhysicsTest, public ::testing::WithParamInterface<Move> {};

TEST_P(MovedPieceTest, IsHitAtItsNewPlaceOnly) {
    GameObject& tower = GameObject::Create("Tower");
    GameObject& elsewhere = GameObject::Create("Elsewhere");
    elsewhere.transform().SetPosition({0, 0, 10});
    GameObject& piece = MeshPiece("Piece", {0, 0, 0}, {2, 1, 2}, &tower.transform());
    // Puts the piece into the world at its old place first, so that the move has something to
    // update.
    Frames(1, kStep);
    if (GetParam() == Move::LocalPosition) {
        piece.transform().SetLocalPosition({0, 0, 10});
    } else {
        // With false the local position (0, 0, 0) is kept instead of the world pose, so the piece
        // jumps to where elsewhere stands.
        piece.transform().SetParent(&elsewhere.transform(), false);
    }

    GameObject& atOldPlace = Ball({0, 3, 0});
    GameObject& atNewPlace = Ball({0, 3, 10});
    Frames(60, kStep);
    EXPECT_EQ(Recorder(atOldPlace).collisions, 0);
    EXPECT_EQ(Recorder(atNewPlace).collisions, 1);
    // The piece's top at 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(atNewPlace.transform().position().y, 1.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, MovedPieceTest,
                         ::testing::Values(Move::LocalPosition, Move::Reparent));

// Its exception must not reach the physics step or keep the other callbacks from running.
class Throwing : public engine::Component {
public:
    void OnCollisionEnter(engine::Collision&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, ThrowingCallbackIsLoggedWithTheObjectNameAndOthersStillRun) {
    GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor.AddComponent<Throwing>();
    GameObject& ball = Ball({0, 1, 0});
    Frames(30, kStep);
    EXPECT_TRUE(log.Contains("Exception in Throwing.OnCollisionEnter of 'Floor': boom"));
    // The recorder sits on the same object as the throwing component and still gets its call, as
    // does the ball on the other side.
    EXPECT_EQ(Recorder(floor).collisions, 1);
    EXPECT_EQ(Recorder(ball).collisions, 1);
}

TEST_F(PhysicsTest, ClonedTemplateCollidesAndTheTemplateNever) {
    GameObject& pieceTemplate = GameObject::CreateTemplate("PieceTemplate");
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 0.5f;
    auto& box = pieceTemplate.AddComponent<engine::BoxCollider>();
    box.SetSize({4, 1, 4});
    box.SetMaterial(bouncy);
    GameObject& ballTemplate = GameObject::CreateTemplate("BallTemplate");
    ballTemplate.AddComponent<engine::Rigidbody>().SetDrag(0.5f);
    ballTemplate.AddComponent<engine::SphereCollider>();
    ballTemplate.AddComponent<ContactRecorder>();

    // Dropped over the origin, where the piece template would be if it took part in the
    // simulation.
    GameObject& throughTemplate =
        engine::Instantiate(ballTemplate, Vector3(0, 2, 0), engine::Identity());
    GameObject& piece = engine::Instantiate(pieceTemplate, Vector3(10, 0, 0), engine::Identity());
    GameObject& onClone = engine::Instantiate(ballTemplate, Vector3(10, 2, 0), engine::Identity());
    Frames(60, kStep);

    EXPECT_EQ(Recorder(throughTemplate).collisions, 0);
    EXPECT_LT(throughTemplate.transform().position().y, -3.0f);
    // The ball may bounce more than once on the 0.5 material, so the exact count is left open.
    EXPECT_GE(Recorder(onClone).collisions, 1);
    EXPECT_EQ(Body(onClone).drag(), 0.5f);
    // Comparing the pointers shows that the clone shares the template's material object and has no
    // copy of its own.
    EXPECT_EQ(piece.GetComponent<engine::BoxCollider>()->material(), bouncy);
}

}  // namespace
}  // namespace spindrop::test

namespace spindrop::test {
namespace {

// Only the two middle levels, tower and ring, are moved; the root and the piece keep their own
// transforms. The piece's collider must still follow the combined pose.
TEST_F(PhysicsTest, DeepPieceFollowsATurningTowerAndAMovingRingBelowAStillRoot) {
    GameObject& game = GameObject::Create("Game");
    GameObject& tower = GameObject::Create("Tower", &game.transform());
    GameObject& ring = GameObject::Create("Ring", &tower.transform());
    ring.transform().SetLocalPosition({0, -2, 0});
    GameObject& piece = Box("Piece", {3, 0, 0}, {1, 1, 1}, &ring.transform());
    Frames(1, kStep);
    // Ten turns of 9 degrees make a quarter turn, with a step after each one, so the collider has
    // to follow small repeated changes.
    for (int i = 0; i < 10; ++i) {
        tower.transform().Rotate(Vector3(0, 1, 0), 9.0f);
        Frames(1, kStep);
    }
    const Vector3 turned = piece.GetComponent<engine::BoxCollider>()->bounds().center;
    EXPECT_NEAR(turned.x, 0.0f, 1e-3f);
    EXPECT_NEAR(turned.y, -2.0f, 1e-3f);
    EXPECT_NEAR(turned.z, -3.0f, 1e-3f);

    // Both levels change before the next step. With the tower now at 180 degrees and the ring at
    // -6, the piece is at (-3, -6, 0), its top at -5.5, and the ball rests at -5.
    ring.transform().SetLocalPosition({0, -6, 0});
    tower.transform().Rotate(Vector3(0, 1, 0), 90.0f);
    GameObject& ball = Ball({-3, -4, 0});
    Frames(60, kStep);
    EXPECT_EQ(Recorder(ball).collisions, 1);
    EXPECT_NEAR(ball.transform().position().y, -5.0f, 0.05f);
}

}  // namespace
}  // namespace spindrop::test

namespace spindrop::test {
namespace {

// Switches off every other collider it was told about at its first contact.
class SwitchOff : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider>> others;
    void OnCollisionEnter(engine::Collision& collision) override {
        for (auto& other : others) {
            // The collider that was hit is recognised by its address and stays on.
            if (other.get() != &collision.collider)
                other->SetEnabled(false);
        }
    }
};

TEST_F(PhysicsTest, ColliderSwitchedOffByAnEarlierCallbackOfTheSameStepNeverReports) {
    // Left ends and Right begins at x = 0, with both tops at y = 0, so a ball falling along x = 0
    // meets both in the same step.
    GameObject& left = Box("Left", {-0.5f, -0.5f, 0}, {1, 1, 4});
    GameObject& right = Box("Right", {0.5f, -0.5f, 0}, {1, 1, 4});
    GameObject& ball = Ball({0, 2, 0});
    auto& switchOff = ball.AddComponent<SwitchOff>();
    switchOff.others = {left.GetComponent<engine::Collider>(),
                        right.GetComponent<engine::Collider>()};

    Frames(60, kStep);
    EXPECT_EQ(Recorder(ball).collisions, 1);
    // Whichever box is reported first, the other is switched off before its own report is due and
    // must stay silent on both sides. The order is left open, so the sum is checked.
    EXPECT_EQ(Recorder(left).collisions + Recorder(right).collisions, 1);
}

}  // namespace
}  // namespace spindrop::test
