/*
 * Checks two singleton bases that build their instance from a stored template registered in
 * Resources under the type's name. A first request clones the template and places the clone under
 * a shared parent object; later requests return the same clone. When no template is registered,
 * the request logs an error and answers null, and a world reset drops the instances made so far.
 */
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/resources.h"
#include "foundation/debug.h"
#include "foundation/global_object.h"
#include "foundation/singleton_dynamic_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class Overlay : public foundation::GlobalObject<Overlay> {};

class Pool : public foundation::SingletonDynamicManager<Pool> {
public:
    // Static, so it counts across the stored object and its clone and must be cleared in SetUp.
    inline static int initializations = 0;
    bool OnInitialize() override {
        ++initializations;
        return true;
    }
};

class SingletonBasesTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Pool::initializations = 0;
    }

    // Matches a whole log line, so a changed prefix or ending fails where a substring search would
    // still pass.
    static bool Logged(const std::string& line) {
        for (const std::string& kept : foundation::Debug::logList()) {
            if (kept == line)
                return true;
        }
        return false;
    }
};

TEST_F(SingletonBasesTest, GlobalObjectClonesItsTemplateUnderGameManagers) {
    GameObject& stored = GameObject::CreateTemplate("Overlay");
    stored.AddComponent<Overlay>();
    engine::Resources::Register("Overlay", stored);

    Overlay* overlay = Overlay::GetInstance();
    ASSERT_NE(overlay, nullptr);
    engine::Transform* parent = overlay->transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject().name, "GameManagers");
    EXPECT_TRUE(parent->gameObject().scene().isPersistent());
    EXPECT_EQ(Overlay::GetInstance(), overlay);
}

TEST_F(SingletonBasesTest, MissingTemplatesAreLoggedAndAnswerNull) {
    EXPECT_EQ(Overlay::GetInstance(), nullptr);
    EXPECT_TRUE(Logged("[Error] GlobalObject: the stored template of Overlay was not found"));

    EXPECT_EQ(Pool::SingletonAndCreate(), nullptr);
    EXPECT_TRUE(
        Logged("[Error] SingletonDynamicManager: the stored template of Pool was not found"));
    // A failed request must not leave an empty parent object behind.
    EXPECT_EQ(GameObject::Find("GameManagers"), nullptr);
}

TEST_F(SingletonBasesTest, DynamicManagerInitializesOnceWhenItStarts) {
    // An ordinary object instead of a template, so it is active and starts by itself in the next
    // frame.
    GameObject& stored = GameObject::Create("PoolTemplate");
    stored.AddComponent<Pool>();
    engine::Resources::Register("Pool", stored);
    Frames(1);
    const int templateRuns = Pool::initializations;  // the stored object started on its own

    // The live stored object does not count as the singleton; only SingletonAndCreate makes one.
    EXPECT_EQ(Pool::Singleton(), nullptr);
    Pool* pool = Pool::SingletonAndCreate();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(Pool::Singleton(), pool);
    EXPECT_EQ(Pool::SingletonAndCreate(), pool);
    EXPECT_TRUE(stored.activeSelf());
    EXPECT_TRUE(pool->gameObject().activeSelf());
    EXPECT_EQ(pool->transform().parent()->gameObject().name, "SingletonManager");
    EXPECT_EQ(foundation::SingletonDynamicBase::singletonList().at("Pool").get(), pool);

    // Creation alone does not initialize: OnInitialize runs during the following frames, and only
    // once although two are stepped.
    EXPECT_FALSE(pool->isInitialized());
    Frames(2);
    EXPECT_TRUE(pool->isInitialized());
    EXPECT_EQ(Pool::initializations, templateRuns + 1);
}

TEST_F(SingletonBasesTest, WorldResetForgetsTheMadeInstances) {
    GameObject& stored = GameObject::CreateTemplate("Overlay");
    stored.AddComponent<Overlay>();
    engine::Resources::Register("Overlay", stored);
    ASSERT_NE(Overlay::GetInstance(), nullptr);

    engine::World::Get().Reset();
    EXPECT_TRUE(foundation::SingletonDynamicBase::singletonList().empty());
    // Null shows that the template is gone too; had it remained registered, it would have been
    // cloned again.
    EXPECT_EQ(Overlay::GetInstance(), nullptr);
}

}  // namespace
