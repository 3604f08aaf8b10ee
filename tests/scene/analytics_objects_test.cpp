/*
 * Loads scene 0 twice in one test and checks the analytics channels and the rate-us prompt after
 * each load. The first pass reads their starting values and keeps the instance pointers; the
 * second compares against those pointers, so both loads have to run in the same world. The login
 * button is looked at only after the second load.
 */
#include <gtest/gtest.h>

#include "analytics/firebase_crashlytics.h"
#include "analytics/firebase_logger.h"
#include "analytics/network_stats_sender.h"
#include "analytics/orl_facebook_login_button.h"
#include "analytics/umeng_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "platform/platform.h"
#include "prompts/rate_us_popup_controller.h"
#include "scene/analytics_objects.h"
#include "scene/scene_builder.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

class AnalyticsObjects : public EngineTest {
protected:
    // The platform is reset last, so its state is still in place while the base fixture tears
    // down.
    void TearDown() override {
        EngineTest::TearDown();
        platform::ResetAll();
    }
};

TEST_F(AnalyticsObjects, ChannelsAndPromptStartGatedAndSurviveReloads) {
    scene::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    Frames(2);
    auto* firebase = analytics::FirebaseLogger::instance();
    auto* stats = analytics::NetworkStatsSender::instance();
    auto* rateUs = prompts::RateUsPopupController::instance();
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(firebase->gameObject().name, "FirebaseLogger");
    EXPECT_FALSE(firebase->isIgnoreConsent);
    EXPECT_TRUE(firebase->isDependencyResolve);
    EXPECT_EQ(stats->gameObject().name, "NetworkStatsSender");
    EXPECT_FALSE(stats->isIgnoreConsent);
    EXPECT_EQ(stats->requestTimeoutSeconds, 30);
    EXPECT_EQ(rateUs->gameObject().name, "RateUsPopupController");
    EXPECT_FALSE(rateUs->_isDebug);
    EXPECT_EQ(rateUs->_showAfterEventCounted, 0);
    EXPECT_EQ(rateUs->_secondsToNextShowing, 90);
    EXPECT_TRUE(log.Contains("### [RateUsPopup]: Next show allowed at: "));

    // Loading the same scene again would expose an object that is rebuilt: the pointer checks fail
    // if an instance is replaced, and the counts of 1 fail if a second copy stays beside the
    // first.
    engine::SceneManager::LoadScene(0);
    Frames(2);
    EXPECT_EQ(analytics::FirebaseLogger::instance(), firebase);
    EXPECT_EQ(analytics::NetworkStatsSender::instance(), stats);
    EXPECT_EQ(prompts::RateUsPopupController::instance(), rateUs);
    EXPECT_EQ(engine::FindObjectsOfType<analytics::FirebaseLogger>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<analytics::FirebaseCrashlytics>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<analytics::UmengManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<prompts::RateUsPopupController>().size(), 1u);

    // The size is asserted, not just expected, because logins[0] would read past the end of an
    // empty result.
    auto logins = engine::FindObjectsOfType<analytics::OrlFacebookLoginButton>();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_FALSE(logins[0]->State()) << "hidden until remote configuration is fetched";
    EXPECT_NE(logins[0]->transform().Find(scene::kFacebookLoginButtonName), nullptr);
}

}  // namespace
}  // namespace spindrop::test
