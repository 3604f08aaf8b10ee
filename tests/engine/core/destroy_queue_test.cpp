#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/objects.h"
#include "support/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

std::vector<std::string> destroyed;

// Notes its object's destruction and, if given one, queues another destroy from there.
class Chain : public Component {
public:
    Ref<GameObject> next;
    float nextDelay = 0;

    void OnDestroy() override {
        destroyed.push_back(gameObject().name);
        if (GameObject* target = next.get())
            engine::Destroy(*target, nextDelay);
    }
};

class DestroyQueueTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        destroyed.clear();
    }
    static GameObject& Make(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        go.AddComponent<Chain>();
        return go;
    }
    // Frames of 0.1 s until `name` is gone; the game time then, or -1 after two seconds.
    float TimeWhenGone(const std::string& name) {
        for (int frame = 1; frame <= 20; ++frame) {
            Frames(1, 0.1f);
            if (std::find(destroyed.begin(), destroyed.end(), name) != destroyed.end())
                return 0.1f * float(frame);
        }
        return -1;
    }
};

TEST_F(DestroyQueueTest, ASecondQueueKeepsTheEarlierDueTime) {
    struct Case {
        float first, second, goneAt;
    };
    for (const Case& c : {Case{0.45f, 1.45f, 0.5f}, Case{1.45f, 0.45f, 0.5f},
                          Case{0.0f, 1.0f, 0.1f}, Case{0.95f, 0.95f, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        destroyed.clear();
        GameObject& go = Make("twice");
        engine::Destroy(go, c.first);
        engine::Destroy(go, c.second);
        EXPECT_NEAR(TimeWhenGone("twice"), c.goneAt, 1e-4);
        Frames(20, 0.1f);
        EXPECT_EQ(destroyed.size(), 1u);
    }
}

TEST_F(DestroyQueueTest, EntriesDueInOneFrameRunInQueueOrder) {
    // All four fall due within the same 0.1 s frame, their due times in the other order.
    engine::Destroy(Make("a"), 0.09f);
    engine::Destroy(Make("b"), 0.06f);
    GameObject& c = Make("c");
    engine::Destroy(c, 0.5f);
    engine::Destroy(Make("d"), 0.0f);
    engine::Destroy(c, 0.03f);  // keeps its first place in the queue
    Frames(1, 0.1f);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(DestroyQueueTest, DestroysQueuedByADestroyAndDueNowRunInTheSameFrame) {
    GameObject& first = Make("first");
    GameObject& now = Make("now");
    GameObject& later = Make("later");
    GameObject& waiting = Make("waiting");
    first.GetComponent<Chain>()->next = &now;
    now.GetComponent<Chain>()->next = &later;
    now.GetComponent<Chain>()->nextDelay = 0.25f;
    // Queued ahead of `first` for later: the destroy of `first` brings it forward to now.
    engine::Destroy(waiting, 1.0f);
    first.GetComponent<Chain>()->next = &waiting;
    waiting.GetComponent<Chain>()->next = &now;
    engine::Destroy(first);
    Frames(1, 0.1f);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "waiting", "now"}));
    EXPECT_NEAR(TimeWhenGone("later"), 0.3f, 1e-4);
}

TEST_F(DestroyQueueTest, AnObjectGoneBeforeItsTurnIsSkippedAndCanBeQueuedAfresh) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child");
    child.transform().SetParent(&parent.transform());
    engine::Destroy(child, 0.5f);
    engine::DestroyImmediate(parent);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"parent", "child"}));
    Frames(10, 0.1f);
    EXPECT_EQ(destroyed.size(), 2u);
    GameObject& again = Make("again");
    engine::Destroy(again, 0.2f);
    EXPECT_NEAR(TimeWhenGone("again"), 0.2f, 1e-4);
}

}  // namespace

namespace {

// Freed when its object goes, so a test sees which memory went.
class Freed : public Component {
public:
    Freed() = default;
    Freed(const Freed&) = default;
    ~Freed() override { freed.push_back(name); }
    std::string name;
    static inline std::vector<std::string> freed;
};

TEST_F(DestroyQueueTest, WhatDiedIsFreedAtTheFrameEndAndTheRestKeepsItsOrder) {
    Freed::freed.clear();
    std::vector<GameObject*> row;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        GameObject& go = Make(name);
        go.AddComponent<Freed>().name = name;
        row.push_back(&go);
    }
    GameObject& child = Make("b-child");
    child.AddComponent<Freed>().name = "b-child";
    child.transform().SetParent(&row[1]->transform());
    auto& lost = row[2]->AddComponent<Freed>();
    lost.name = "c-extra";
    const size_t before = engine::World::Get().objectCount();

    engine::Destroy(*row[5]);
    engine::Destroy(*row[1]);
    engine::Destroy(lost);
    engine::Destroy(*row[3]);
    Frames(1);

    EXPECT_EQ(Freed::freed, (std::vector<std::string>{"b", "d", "f", "b-child", "c-extra"}))
        << "objects in creation order, then lone components";
    EXPECT_EQ(engine::World::Get().objectCount(), before - 4);
    std::vector<std::string> left;
    for (Chain* chain : engine::FindObjectsOfType<Chain>())
        left.push_back(chain->gameObject().name);
    EXPECT_EQ(left, (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_NE(row[2]->GetComponent<Freed>(), nullptr) << "c keeps its first Freed";
    Freed::freed.clear();
}

}  // namespace
