/*
 * Checks what Instantiate makes of a tree: which references move to the clone, which state is
 * copied and what is left out. The helper components record what they see in Awake, and the tests
 * compare the clone with its source afterwards. Most sources are templates, whose own hooks stay
 * silent, so a hook count on a clone comes from the clone alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/objects.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Points at objects inside and outside its own tree.
class Linker : public engine::Component {
public:
    Ref<GameObject> target;
    Ref<engine::Transform> inside;
    std::vector<Ref<GameObject>> many;
    int awakes = 0;
    void Awake() override {
        ++awakes;
        // Every reference is already remapped when Awake of a clone runs.
        sawRemappedTarget = target && target->name == "Child";
    }
    bool sawRemappedTarget = false;
};

// The unique_ptr member deletes the copy constructor, which makes this component impossible to
// clone.
class NotCopyable : public engine::Component {
public:
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

// Instantiates `spawn` from its Awake, while the Instantiate that woke it is finishing.
class Spawner : public engine::Component {
public:
    Ref<GameObject> spawn;
    GameObject* spawned = nullptr;
    void Awake() override {
        // The reference is empty unless a test sets it. When set, this starts a second Instantiate
        // before the first has returned.
        if (spawn)
            spawned = &engine::Instantiate(*spawn);
    }
};

class InstantiateTest : public spindrop::test::EngineTest {};

TEST_F(InstantiateTest, ReferencesIntoTheClonedTreeAreRemappedOthersKept) {
    GameObject& outsider = GameObject::Create("Outsider");
    GameObject& root = GameObject::CreateTemplate("Piece");
    GameObject& child = GameObject::Create("Child", &root.transform());
    Linker& original = root.AddComponent<Linker>();
    original.target = &child;
    original.inside = &child.transform();
    // One entry of each kind: a child of the tree, an object outside it and the root itself. Only
    // the outsider may come out unchanged.
    original.many = {&child, &outsider, &root};
    EXPECT_EQ(original.awakes, 0);  // templates get no hooks

    GameObject& copy = engine::Instantiate(root);
    Linker* cloned = copy.GetComponent<Linker>();
    ASSERT_NE(cloned, nullptr);
    GameObject* copiedChild = &copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(cloned->target.get(), copiedChild);
    EXPECT_EQ(cloned->inside.get(), &copiedChild->transform());
    EXPECT_EQ(cloned->many[0].get(), copiedChild);
    EXPECT_EQ(cloned->many[1].get(), &outsider);
    EXPECT_EQ(cloned->many[2].get(), &copy);
    // Remapping must write to the clone only; the source still points at its own child.
    EXPECT_EQ(original.target.get(), &child);
    EXPECT_EQ(cloned->awakes, 1);
    EXPECT_TRUE(cloned->sawRemappedTarget);
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_TRUE(copy.activeInHierarchy());
}

// If the nested call shared working state with the outer one, either tree could end up with
// references into the other or miss an Awake.
TEST_F(InstantiateTest, AnInstantiateFromAwakeRemapsItsOwnTreeAndLeavesTheOuterOneIntact) {
    GameObject& inner = GameObject::CreateTemplate("Inner");
    GameObject& innerChild = GameObject::Create("Child", &inner.transform());
    Linker& innerLinker = inner.AddComponent<Linker>();
    innerLinker.target = &innerChild;
    innerLinker.inside = &innerChild.transform();

    GameObject& outer = GameObject::CreateTemplate("Outer");
    GameObject& outerChild = GameObject::Create("Child", &outer.transform());
    // The inner template lies outside the outer tree, so the clone's reference still names it and
    // every round spawns from the same source.
    outer.AddComponent<Spawner>().spawn = &inner;
    Linker& outerLinker = outer.AddComponent<Linker>();
    outerLinker.target = &outerChild;
    outerLinker.inside = &outerChild.transform();

    for (int round = 0; round < 3; ++round) {  // later rounds reuse the working lists
        GameObject& copy = engine::Instantiate(outer);
        GameObject* spawned = copy.GetComponent<Spawner>()->spawned;
        ASSERT_NE(spawned, nullptr);
        // Both roots must pass the same checks: references into their own child, and exactly one
        // Awake.
        for (GameObject* root : {&copy, spawned}) {
            Linker* linker = root->GetComponent<Linker>();
            ASSERT_NE(linker, nullptr);
            Transform* child = root->transform().GetChild(0);
            EXPECT_EQ(linker->target.get(), &child->gameObject());
            EXPECT_EQ(linker->inside.get(), child);
            EXPECT_EQ(linker->awakes, 1);
        }
    }
    EXPECT_EQ(outerLinker.target.get(), &outerChild);
    EXPECT_EQ(innerLinker.inside.get(), &innerChild.transform());
}

// Here the source is an ordinary object, and the overload with a pose and a parent is used. The
// given position replaces the source's {1, 2, 3}, while names, tag, scale and the inactive flag
// carry over.
TEST_F(InstantiateTest, CloneKeepsPoseNamesTagsAndActiveFlags) {
    GameObject& root = GameObject::Create("Root");
    root.SetTag("Pool");
    root.transform().SetLocalPosition({1, 2, 3});
    GameObject& off = GameObject::Create("Off", &root.transform());
    off.SetActive(false);
    off.transform().SetLocalScale({2, 2, 2});

    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& copy = engine::Instantiate(root, engine::Vector3(0, 5, 0), engine::Identity(),
                                           &parent.transform());
    EXPECT_EQ(copy.name, "Root");
    EXPECT_EQ(copy.tag(), "Pool");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_NEAR(copy.transform().position().y, 5.0f, 1e-5f);
    // The pose is in world space: under a parent at x = 10 the copy still stands at x = 0. Read as
    // a local position it would land at 10.
    EXPECT_NEAR(copy.transform().position().x, 0.0f, 1e-5f);
    GameObject& copiedOff = copy.transform().Find("Off")->gameObject();
    EXPECT_FALSE(copiedOff.activeSelf());
    EXPECT_EQ(copiedOff.transform().localScale(), engine::Vector3(2, 2, 2));
}

// The clone is made all the same, only without that component, and the log names both the
// component class and the object.
TEST_F(InstantiateTest, ComponentThatCannotBeCopiedIsLeftOutAndLogged) {
    GameObject& root = GameObject::Create("Holder");
    root.AddComponent<NotCopyable>();
    GameObject& copy = engine::Instantiate(root);
    EXPECT_EQ(copy.GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(log.Contains("NotCopyable of 'Holder' cannot be copied"));
}

}  // namespace
