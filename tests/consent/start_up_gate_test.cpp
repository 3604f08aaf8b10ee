// The start-up gate end to end on the service objects as the scene builds them: consent
// asked in the dialog and answered by taps through the input, the id, the VPN gate; then
// a second launch over the same store. (The game's own scene is not part of this binary.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent/consent_fixture.h"
#include "consent/gaid_getter.h"
#include "consent/gdpr_panel.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "platform/mediation_sdk.h"
#include "platform/service.h"
#include "scene/start_up_gate.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

constexpr const char* kGaid = "5f0c2a9e-7b41-4d1e-9a63-2c8e4b7d1f05";

class StartUpGateTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        Set("mediation.consent", "applies");
        Set("adid.gaid", kGaid);
        server.http().Get(
            "/gdpr_consent_games_2/gdpr_game_data_kvd.json",
            [](const httplib::Request&, httplib::Response& res) {
                res.set_content(R"({"data":[{"name":"main_text","text":"Texts from the server"}]})",
                                "application/json");
            });
    }
    void Launch() {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        BuildStartUpGate();
        Consent().consentBaseSecondary = server.Url("");
        Vpn().onTestPassedChanged.add([this](bool v) { changes.push_back(v); });
        Consent().OnAdsConsent.add([this](bool v) { adsConsents.push_back(v); });
    }
    // A finger's tap on the named UI object: down in one frame, up in the next.
    void Tap(const std::string& name) {
        engine::GameObject* target = engine::GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&target->transform());
        ASSERT_NE(rect, nullptr);
        const engine::Vector2 at = rect->screenRect().center();
        engine::Input::PushMouseButton(0, true, at);
        Seconds(1.0 / 60);
        engine::Input::PushMouseButton(0, false, at);
        Seconds(1.0 / 60);
    }
    consent::GDPRPanel& Panel() {
        return *Consent().gameObject().GetComponentInChildren<consent::GDPRPanel>(true);
    }

    TestServer server;
    std::vector<bool> changes;
    std::vector<bool> adsConsents;
};

TEST_F(StartUpGateTest, DialogAnsweredByTapsThenTheGatePassesAndTheNextLaunchReplays) {
    Launch();
    Seconds(0.5);
    EXPECT_FALSE(platform::Service<platform::IMediationSdk>::Get().HasUserConsent());
    ASSERT_TRUE(RunUntil([this] { return Panel().gameObject().activeSelf(); }));
    EXPECT_EQ(Panel()._textMain->text, "Texts from the server");
    Seconds(0.5);
    ASSERT_TRUE(Vpn()._panel->activeSelf()) << "the gate's overlay is up under the dialog";
    EXPECT_FALSE(consent::GAIDGetter::isGaidSet());

    Tap(scene::kGdprToggleAdsName);
    Tap(scene::kGdprToggleAnalyticsName);
    Tap(scene::kGdprAcceptName);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_isConsentSaved"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_isAdsEnabledLastTime"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_isAnalyticsEnabledLastTime"), 1);
    EXPECT_EQ(adsConsents, std::vector<bool>{true});
    EXPECT_TRUE(platform::Service<platform::IMediationSdk>::Get().HasUserConsent());

    Seconds(0.5);
    EXPECT_TRUE(consent::GAIDGetter::isGaidSet());
    EXPECT_EQ(consent::GAIDGetter::gaid(), kGaid);
    // The gate's first check comes about 2 s after start.
    ASSERT_TRUE(RunUntil([this] { return Vpn().isTestPassed(); }, 180));
    Seconds(0.5);
    EXPECT_FALSE(Vpn()._panel->activeSelf());
    EXPECT_EQ(changes, std::vector<bool>{true});

    Relaunch();
    changes.clear();
    adsConsents.clear();
    log.Clear();
    Launch();
    Seconds(3);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_FALSE(log.Contains("Request data"));
    EXPECT_EQ(adsConsents, std::vector<bool>{true});
    EXPECT_EQ(consent::GAIDGetter::gaid(), kGaid);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

}  // namespace
}  // namespace spindrop::test
