/*
 * Follows scene loading through the frame loop. The fixture registers "Game", whose builder counts
 * its runs and creates a "Level" object with a Counter, and an empty "Other". LoadScene only files
 * a request and the next frame carries it out, so the tests run Frames before looking at the
 * result. Instance fields, file-level counters and persistent objects are compared across a load
 * to show what survives it.
 */
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

// These two outlive scene loads, unlike component fields, so the fixture resets them by hand for
// each test.
int builds = 0;
int staticCounter = 0;

class Counter : public engine::Component {
public:
    int instanceCount = 0;  // back to its default on every load
    void Update() override {
        ++instanceCount;
        ++staticCounter;
    }
};

class SceneTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        builds = 0;
        staticCounter = 0;
        engine::SceneManager::AddScene("Game", [](engine::Scene&) {
            // Runs on each load of "Game", so the count shows whether a reload really rebuilt the
            // scene.
            ++builds;
            GameObject::Create("Level").AddComponent<Counter>();
        });
        engine::SceneManager::AddScene("Other", [](engine::Scene&) {});
    }
};

TEST_F(SceneTest, ReloadRebuildsTheSceneKeepsPersistentObjectsAndStatics) {
    engine::SceneManager::LoadScene("Game");
    Frames(3);
    EXPECT_EQ(builds, 1);
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<Counter>();
    // Must come before the reload below, which destroys the other objects of the scene.
    engine::DontDestroyOnLoad(keeper);
    engine::Ref<GameObject> level = GameObject::Find("Level");
    ASSERT_TRUE(level);

    int loadedEvents = 0;
    engine::SceneManager::sceneLoaded().add([&](engine::Scene& s) {
        ++loadedEvents;
        EXPECT_EQ(s.name(), "Game");
        // The event fires after the builder has run, so listeners can already find the new
        // objects.
        EXPECT_NE(GameObject::Find("Level"), nullptr);
    });
    engine::SceneManager::LoadScene("Game");
    EXPECT_TRUE(level);  // requested between frames: the load opens the next frame
    Frames(1);
    EXPECT_FALSE(level);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(loadedEvents, 1);
    ASSERT_NE(GameObject::Find("Keeper"), nullptr);
    // The keeper was created after the first three frames and has seen just one since.
    EXPECT_EQ(GameObject::Find("Keeper")->GetComponent<Counter>()->instanceCount, 1);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Level")->GetComponent<Counter>()->instanceCount, 2);
    // Three frames with Level alone, then two with both Level and Keeper: 3 + 2 + 2 = 7. The new
    // Level counts only 2, as its field started again at 0.
    EXPECT_EQ(staticCounter, 3 + 2 + 2);
    EXPECT_TRUE(GameObject::Find("Keeper")->scene().isPersistent());
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    engine::SceneManager::LoadScene("Game");
    Frames(1);
    engine::SceneManager::LoadScene("Nowhere");
    Frames(1);
    // A request for an unknown name leaves the current scene active.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' is not in the build"));
}

TEST_F(SceneTest, DontDestroyOnLoadOfAChildKeepsItsRoot) {
    engine::SceneManager::LoadScene("Game");
    Frames(1);
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    // Called on a child, it still saves the whole tree by keeping the root, and logs a message.
    engine::DontDestroyOnLoad(child);
    // "Other" builds nothing, so whatever is found afterwards must have been carried over.
    engine::SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_NE(GameObject::Find("Root/Child"), nullptr);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad only works for root GameObjects"));
}

}  // namespace
