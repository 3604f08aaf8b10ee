/*
 * Covers how Probe::instance() finds or makes its single object: it adopts an active one,
 * otherwise clones a stored template, otherwise creates an object named after the type. The chosen
 * object moves to the persistent scene, and later arrivals remove themselves. After a destruction
 * the answer is null for the rest of that frame, so the tests step a frame before expecting a new
 * instance.
 */
#include "foundation/singleton_component.h"

#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class Probe : public foundation::SingletonComponent<Probe> {
public:
    // Counts start-ups over all instances, which shows whether a duplicate ran its own; SetUp
    // clears it.
    inline static int awakeSingletonRuns = 0;
    int setting = 0;

    void AwakeSingleton() override { ++awakeSingletonRuns; }
};

class SingletonComponentTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Probe::awakeSingletonRuns = 0;
    }

    static size_t ProbeCount() { return engine::FindObjectsOfTypeAll<Probe>().size(); }
};

TEST_F(SingletonComponentTest, CreatesOneObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
    Probe* first = Probe::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "Probe");
    EXPECT_TRUE(first->gameObject().scene().isPersistent());
    EXPECT_EQ(Probe::instance(), first);
    EXPECT_EQ(ProbeCount(), 1u);
    EXPECT_EQ(Probe::awakeSingletonRuns, 1);
}

TEST_F(SingletonComponentTest, IsNullInTheFrameOfItsDestructionAndRecreatedInALaterFrame) {
    Frames(1);
    Probe* first = Probe::instance();
    // The id is saved before destruction and compared instead of the address, since a new object
    // may be given the same memory.
    const uint32_t firstId = first->GetInstanceID();
    engine::DestroyImmediate(first->gameObject());

    // This call must not create anything, as the count of 0 confirms.
    EXPECT_EQ(Probe::instance(), nullptr);
    EXPECT_EQ(ProbeCount(), 0u);

    Frames(1);
    Probe* second = Probe::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
}

TEST_F(SingletonComponentTest, IsRecreatedInALaterFrameEvenWhileTheGameIsPaused) {
    // Game time stands still at scale 0, so recreation must not depend on it advancing.
    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    engine::DestroyImmediate(Probe::instance()->gameObject());
    EXPECT_EQ(Probe::instance(), nullptr);
    Frames(1);
    EXPECT_NE(Probe::instance(), nullptr);
}

TEST_F(SingletonComponentTest, ADuplicateDestroysItselfWithoutItsStartUp) {
    Probe* first = Probe::instance();
    GameObject& other = GameObject::Create("Another");
    other.AddComponent<Probe>();

    // The duplicate is switched off during AddComponent itself, but its removal takes until the
    // next frame.
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(Probe::awakeSingletonRuns, 1);
    Frames(1);
    EXPECT_EQ(ProbeCount(), 1u);
    EXPECT_EQ(Probe::instance(), first);
}

TEST_F(SingletonComponentTest, KeepsTheFirstInstanceWhenALoadedSceneBringsAnother) {
    engine::SceneManager::AddScene(
        "Level", [](engine::Scene&) { GameObject::Create("PlacedAgain").AddComponent<Probe>(); });
    Probe* first = Probe::instance();
    engine::SceneManager::LoadScene("Level");
    // Frames are needed for the scene's Probe to remove itself; the persistent first one is
    // unaffected by the load.
    Frames(2);

    EXPECT_EQ(Probe::instance(), first);
    EXPECT_EQ(ProbeCount(), 1u);
    EXPECT_EQ(GameObject::Find("PlacedAgain"), nullptr);
    EXPECT_EQ(Probe::awakeSingletonRuns, 1);
}

TEST_F(SingletonComponentTest, AdoptsAnActiveSceneInstance) {
    GameObject& placed = GameObject::Create("Placed");
    Probe& probe = placed.AddComponent<Probe>();

    EXPECT_EQ(Probe::instance(), &probe);
    // Adoption moves the placed object out of its scene, so it will survive later loads.
    EXPECT_TRUE(placed.scene().isPersistent());
    EXPECT_EQ(ProbeCount(), 1u);
}

TEST_F(SingletonComponentTest, ClonesAStoredTemplateWhenNoneIsActive) {
    GameObject& stored = GameObject::CreateTemplate("ProbeTemplate");
    stored.AddComponent<Probe>().setting = 7;

    Probe* made = Probe::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->gameObject().isTemplate());
    // A clone keeps the template's name; the type name is used only when an object is created from
    // nothing.
    EXPECT_EQ(made->gameObject().name, "ProbeTemplate");
    EXPECT_EQ(made->setting, 7);
    EXPECT_TRUE(made->gameObject().scene().isPersistent());
    // One run in total, so adding the component to the template did not trigger the start-up.
    EXPECT_EQ(Probe::awakeSingletonRuns, 1);
}

TEST_F(SingletonComponentTest, WorldResetForgetsTheDestroyedInstance) {
    ASSERT_NE(Probe::instance(), nullptr);
    engine::World::Get().Reset();  // destroys it at frame clock 0, like the clock after reset

    // No frame is stepped here: the reset must also clear the memory of the destruction frame, or
    // this would answer null.
    Probe* fresh = Probe::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(ProbeCount(), 1u);
}

}  // namespace
