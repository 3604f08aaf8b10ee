// The start-up gate on the authored game scene: consent asked in the dialog with the
// server's texts and answered by taps through the input while the VPN overlay is up, the
// id, the gate's pass; then a second launch over the same store.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "consent/gaid_getter.h"
#include "consent/gdpr_consent.h"
#include "consent/gdpr_panel.h"
#include "consent/vpn_checker_controller.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/web/network_interfaces.h"
#include "game/localized.h"
#include "platform/android_bridge.h"
#include "platform/local_mediation_sdk.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "scene/scene_builder.h"
#include "scene/start_up_gate.h"
#include "support/game_fixture.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

using consent::GAIDGetter;
using consent::GDPRConsent;
using consent::VpnCheckerController;
using engine::PlayerPrefs;

constexpr const char* kGaid = "5f0c2a9e-7b41-4d1e-9a63-2c8e4b7d1f05";

class StartUpGate : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        server.http().Get(
            "/gdpr_consent_games_2/gdpr_game_data_kvd.json",
            [](const httplib::Request&, httplib::Response& res) {
                res.set_content(R"({"data":[{"name":"main_text","text":"Texts from the server"}]})",
                                "application/json");
            });
        base = server.Url("");
    }
    // The game as the player starts it, the consent source at the test's server.
    void Launch() {
        platform::ResetAll();
        for (const auto& [name, value] : {std::pair{"mediation.consent", "applies"},
                                          {"android.interfaces", "lo,eth0"},
                                          {"adid.gaid", kGaid}})
            ASSERT_EQ(platform::Settings::Set(name, value), "");
        engine::InstallReachability(
            [] { return platform::Service<platform::IAndroidBridge>::Get().NetworkInterfaces(); });
        scene::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        Frames(1);
        GDPRConsent::instance()->consentBaseSecondary = base;
        changes.clear();
        VpnCheckerController::instance()->onTestPassedChanged.add(
            [this](bool v) { changes.push_back(v); });
    }
    // Frames with the SDK's worker delivering and the web worker given real time.
    bool Until(const std::function<bool()>& done, int limit = 1200) {
        auto& sdk = static_cast<platform::LocalMediationSdk&>(
            platform::Service<platform::IMediationSdk>::Get());
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1);
            sdk.Flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    consent::GDPRPanel& Panel() const {
        return *GDPRConsent::instance()->gameObject().GetComponentInChildren<consent::GDPRPanel>(
            true);
    }
    VpnCheckerController& Gate() const { return *VpnCheckerController::instance(); }

    TestServer server;
    std::string base;
    std::vector<bool> changes;
};

TEST_F(StartUpGate, DialogAnsweredByTapsThenTheGatePassesAndTheNextLaunchReplays) {
    Launch();
    ASSERT_TRUE(Until([this] { return Panel().gameObject().activeSelf(); }));
    EXPECT_EQ(Panel()._textMain->text, "Texts from the server");
    ASSERT_TRUE(Until([this] { return Gate()._panel->activeSelf(); }));
    EXPECT_FALSE(GAIDGetter::isGaidSet());
    EXPECT_FALSE(platform::Service<platform::IMediationSdk>::Get().HasUserConsent());

    Tap(scene::kGdprToggleAdsName);
    Tap(scene::kGdprToggleAnalyticsName);
    Tap(scene::kGdprAcceptName);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("_isConsentSaved"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("_isAdsEnabledLastTime"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("_isAnalyticsEnabledLastTime"), 1);

    ASSERT_TRUE(Until([] { return GAIDGetter::isGaidSet(); }));
    EXPECT_EQ(GAIDGetter::gaid(), kGaid);
    ASSERT_TRUE(Until([this] { return Gate().isTestPassed() && !Gate()._panel->activeSelf(); }));
    EXPECT_EQ(changes, std::vector<bool>{true});
    // The initializer chain hands the answer on once the gate has passed.
    EXPECT_TRUE(
        Until([] { return platform::Service<platform::IMediationSdk>::Get().HasUserConsent(); }));

    engine::World::Get().Reset();
    log.Clear();
    Launch();
    ASSERT_TRUE(Until([this] { return Gate().isTestPassed(); }));
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_FALSE(log.Contains("Request data"));
    EXPECT_TRUE(GDPRConsent::instance()->IsConsentAds());
    EXPECT_EQ(GAIDGetter::gaid(), kGaid);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

// A consent host that hangs keeps the game behind the gate for the download's time-out:
// from the first frame the Play button says it waits, rather than a dim screen alone.
TEST_F(StartUpGate, WhileConsentDownloadsThePlayButtonWaitsFromTheFirstFrame) {
    SilentServer silent;
    base = silent.Url();
    Launch();
    engine::Button& play = *engine::GameObject::Find("PlayBTN")->GetComponent<engine::Button>();
    const engine::Text& label =
        *play.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    for (int second = 0; second < 3; ++second) {
        EXPECT_FALSE(Panel().gameObject().activeSelf()) << "still downloading at " << second;
        EXPECT_FALSE(play.IsInteractable()) << second;
        EXPECT_EQ(label.text, game::Localized("PLAY_WAIT")) << second;
        Until([] { return false; }, 60);
    }
}

}  // namespace
}  // namespace spindrop::test
