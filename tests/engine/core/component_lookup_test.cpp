// Component lookups by class, base class and implemented interface, with the kept type
// answers, and the forms that fill a caller's list.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/objects.h"
#include "support/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;

class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};

struct Pokeable {
    virtual ~Pokeable() = default;
    virtual int Poke() = 0;
    int padding = 7;  // keeps the interface's subobject away from offset 0
};

// The interface first, so the component's and the interface's addresses differ.
class Button : public Pokeable, public Component {
public:
    int Poke() override { return 42; }
};

using ComponentLookupTest = spindrop::test::EngineTest;

TEST_F(ComponentLookupTest, FindsByClassBaseAndInterfaceAndKeepsTheAnswers) {
    GameObject& go = GameObject::Create("Go");
    Round& round = go.AddComponent<Round>();
    Button& button = go.AddComponent<Button>();
    go.AddComponent<Square>();
    // Twice each: the first lookup works the answer out, the second uses what was kept.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(go.GetComponent<Round>(), &round);
        EXPECT_EQ(go.GetComponent<Shape>(), static_cast<Shape*>(&round));
        EXPECT_EQ(go.GetComponents<Shape>().size(), 2u);
        EXPECT_EQ(go.GetComponent<Pokeable>(), static_cast<Pokeable*>(&button));
        EXPECT_EQ(go.GetComponent<Pokeable>()->Poke(), 42);
        EXPECT_EQ(go.GetComponent<Button>(), &button);
        EXPECT_EQ(go.GetComponent<Component>(), &go.transform());
        EXPECT_EQ(engine::FindObjectsOfType<Pokeable>().size(), 1u);
    }
    // A clone answers the same, and a destroyed component is no longer found.
    GameObject& copy = engine::Instantiate(go);
    ASSERT_NE(copy.GetComponent<Button>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Pokeable>(), static_cast<Pokeable*>(copy.GetComponent<Button>()));
    EXPECT_EQ(copy.GetComponents<Shape>().size(), 2u);
    engine::Destroy(round);
    Frames(1);
    EXPECT_EQ(go.GetComponents<Shape>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Round>().size(), 1u);
}

TEST_F(ComponentLookupTest, FillFormsClearTheListAndKeepItsStorage) {
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Round>();
    GameObject& child = GameObject::Create("Child", &root.transform());
    child.AddComponent<Square>();
    GameObject& off = GameObject::Create("Off", &root.transform());
    off.AddComponent<Round>();
    off.SetActive(false);

    std::vector<Shape*> shapes{nullptr, nullptr, nullptr, nullptr};
    const Shape* const* storage = shapes.data();
    root.GetComponentsInChildren(shapes);
    EXPECT_EQ(shapes.size(), 2u);
    root.GetComponentsInChildren(shapes, true);
    EXPECT_EQ(shapes.size(), 3u);
    child.GetComponents(shapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0], child.GetComponent<Square>());
    EXPECT_EQ(shapes.data(), storage);

    int visited = 0;
    root.ForEachComponent<Shape>([&](Shape&) { ++visited; });
    EXPECT_EQ(visited, 1);
}

}  // namespace
