// A transform's version changes with every change of it or an ancestor (and only then),
// and its world matrix follows, however deep the change happened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Builds the chain Root, Middle, Leaf and a separate Other, which is not an ancestor of the leaf
// until a test makes it one.
class TransformVersionTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = &GameObject::Create("Root").transform();
        middle = &GameObject::Create("Middle", root).transform();
        leaf = &GameObject::Create("Leaf", middle).transform();
        other = &GameObject::Create("Other").transform();
        // The leaf sits off its parent's origin; at zero, turning or scaling an ancestor would not
        // move it and the position check would prove nothing.
        leaf->SetLocalPosition({1, 0, 0});
    }
    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;
};

// The leaf's world position computed from the local poses alone.
Vector3 Composed(const Transform& t) {
    Vector3 p(0, 0, 0);
    // Climbs from the transform to the root, and at each link scales, turns and then shifts the
    // point. With the leaf at 1,0,0 and a root scale of 2, the result is 2,0,0.
    for (const Transform* link = &t; link; link = link->parent())
        p = link->localPosition() + link->localRotation() * (link->localScale() * p);
    return p;
}

TEST_F(TransformVersionTest, EveryChangeOnTheChainBumpsTheVersionAndMovesTheMatrix) {
    // The changes build on each other, so their order matters: moving Other affects the leaf only
    // once Middle hangs under it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"leaf position",
         [this] {
             leaf->SetLocalPosition({2, 0, 0});
         }},
        {"middle rotation",
         [this] {
             middle->Rotate({0, 1, 0}, 30.0f);
         }},
        {"root scale",
         [this] {
             root->SetLocalScale({2, 2, 2});
         }},
        {"root position",
         [this] {
             root->SetPosition({0, 5, 0});
         }},
        {"root turned twice",
         [this] {
             // Two changes between two reads, the second made while the cached matrix is already
             // out of date.
             root->Rotate({0, 1, 0}, 10.0f);
             root->Rotate({0, 1, 0}, 10.0f);
         }},
        {"middle placed and turned at once",
         [this] {
             middle->SetLocalPositionAndRotation({0, 2, 1}, engine::Euler({0, 45, 0}));
         }},
        {"middle moved under another parent", [this] { middle->SetParent(other, false); }},
        {"new parent moved",
         [this] {
             other->SetLocalPosition({0, 0, 3});
         }},
        {"leaf taken off", [this] { leaf->SetParent(nullptr, false); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const uint64_t before = leaf->version();
        const Vector3 oldPosition = leaf->position();  // primes the cached matrix
        change();
        // Asks for a different version and not for one more, since a step may make several
        // changes.
        EXPECT_NE(leaf->version(), before);
        const Vector3 expected = Composed(*leaf);
        EXPECT_NEAR(glm::distance(leaf->position(), expected), 0.0f, 1e-4f)
            << "was " << oldPosition.x << "," << oldPosition.y << "," << oldPosition.z;
    }
}

TEST_F(TransformVersionTest, ChangesOffTheChainLeaveTheVersionAlone) {
    const uint64_t before = leaf->version();
    other->SetLocalPosition({4, 0, 0});
    // The sibling shares the leaf's ancestors but is not one of them, so neither creating nor
    // turning it may count.
    GameObject::Create("Sibling", middle).transform().Rotate({1, 0, 0}, 45.0f);
    EXPECT_EQ(leaf->version(), before);
    (void)leaf->localToWorldMatrix();
    // Reading the matrix may refresh a cache but is not a change.
    EXPECT_EQ(leaf->version(), before);
}

}  // namespace
