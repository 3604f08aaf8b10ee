// The per-frame passes visit only the components whose class has the hook, in object
// creation order and then attachment order, and mid-frame changes take effect as they did
// when every component was visited.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/objects.h"
#include "support/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;

std::vector<std::string> journal;

class Named : public Component {
public:
    std::string label;

protected:
    void Note(const char* hook) { journal.push_back(label + "." + hook); }
};

class Updater : public Named {
public:
    void Update() override { Note("Update"); }
};

// Overrides LateUpdate only; Update comes from its base and must still run.
class LateToo : public Updater {
public:
    void LateUpdate() override { Note("LateUpdate"); }
};

// Hooks declared private are overrides all the same.
class Hidden : public Named {
private:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
};

// Runs `action` once, in its first Update.
class Actor : public Named {
public:
    std::function<void()> action;
    void Update() override {
        Note("Update");
        if (auto once = std::exchange(action, nullptr))
            once();
    }
};

class HookListsTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    template <class T>
    T& Add(GameObject& go, const char* label) {
        T& c = go.AddComponent<T>();
        c.label = label;
        return c;
    }
};

TEST_F(HookListsTest, EveryOverridingComponentRunsInCreationThenAttachmentOrder) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    Add<LateToo>(b, "b1");
    Add<Hidden>(a, "a1");
    Add<Named>(b, "quiet");  // no hooks: never visited
    Add<Updater>(a, "a2");   // added later to the older object: still before b's
    Frames(1, 0.02f);        // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.FixedUpdate", "a1.Update", "a2.Update",
                                                 "b1.Update", "b1.LateUpdate"}));

    // A clone keeps its class's hooks and runs after everything older.
    journal.clear();
    engine::Instantiate(b).GetComponent<LateToo>()->label = "copy";
    Frames(1, 0.001f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a1.Update", "a2.Update", "b1.Update", "copy.Update",
                                        "b1.LateUpdate", "copy.LateUpdate"}));
}

TEST_F(HookListsTest, ChangesDuringAPassTakeEffectAsBefore) {
    struct Case {
        const char* name;
        // Acts on the later component `later` during the earlier one's Update.
        std::function<void(Updater& later)> act;
        std::vector<std::string> sameFrame;  // the rest of the frame of the change
        std::vector<std::string> nextFrame;
    };
    const std::vector<Case> cases = {
        {"disable",
         [](Updater& later) { later.SetEnabled(false); },
         {"first.Update"},
         {"first.Update"}},
        // Destroy waits for the end of the frame.
        {"destroy",
         [](Updater& later) { engine::Destroy(later); },
         {"first.Update", "later.Update"},
         {"first.Update"}},
        {"destroy its object",
         [](Updater& later) { engine::Destroy(later.gameObject()); },
         {"first.Update", "later.Update"},
         {"first.Update"}},
        {"destroy at once",
         [](Updater& later) { engine::DestroyImmediate(later.gameObject()); },
         {"first.Update"},
         {"first.Update"}},
        {"deactivate",
         [](Updater& later) { later.gameObject().SetActive(false); },
         {"first.Update"},
         {"first.Update"}},
        {"add",
         [](Updater& later) { later.gameObject().AddComponent<Updater>().label = "new"; },
         {"first.Update", "later.Update"},
         {"first.Update", "later.Update", "new.Update"}},
        {"disable and enable",
         [](Updater& later) {
             later.SetEnabled(false);
             later.SetEnabled(true);
         },
         {"first.Update", "later.Update"},
         {"first.Update", "later.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        GameObject& one = GameObject::Create("One");
        GameObject& two = GameObject::Create("Two");
        auto& first = Add<Actor>(one, "first");
        auto& later = Add<Updater>(two, "later");
        Frames(1, 0.001f);
        journal.clear();
        first.action = [&later, &c] { c.act(later); };
        Frames(1, 0.001f);
        EXPECT_EQ(journal, c.sameFrame);
        journal.clear();
        Frames(1, 0.001f);
        EXPECT_EQ(journal, c.nextFrame);
    }
}

TEST_F(HookListsTest, StartWaitsForAComponentThatWasOffWhenItsTurnCame) {
    class Starter : public Named {
    public:
        void Start() override { Note("Start"); }
    };
    GameObject& go = GameObject::Create("Go");
    auto& disabled = Add<Starter>(go, "disabled");
    disabled.SetEnabled(false);
    GameObject& child = GameObject::Create("Child", &go.transform());
    Add<Starter>(child, "inactive");
    child.SetActive(false);
    Frames(5);
    EXPECT_TRUE(journal.empty());
    disabled.SetEnabled(true);
    child.SetActive(true);
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"disabled.Start", "inactive.Start"}));
}

}  // namespace
