// The consent flow through the real loop and the mediation stand-in: what the SDK says,
// what is stored and what the dialog answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent/consent_fixture.h"
#include "consent/gdpr_consent.h"
#include "consent/gdpr_link_button.h"
#include "consent/gdpr_panel.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "platform/local_mediation_sdk.h"
#include "platform/service.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;

constexpr const char* kSaved = "_isConsentSaved";
constexpr const char* kAds = "_isAdsEnabledLastTime";
constexpr const char* kAnalytics = "_isAnalyticsEnabledLastTime";
constexpr const char* kRepaired = "Z2Rwcl9maXhfYW5sdA";

class GdprConsentTest : public ConsentTest {
protected:
    // Builds the scene's objects with a consent source that is refused at once, so a
    // download ends in the built-in texts without the network.
    void Launch() {
        BuildStartUpGate();
        Consent().consentBaseSecondary = "http://consent.spindrop.example";
        Consent().OnAnalyticsConsent.add(
            [this](bool v) { events.push_back(std::string("analytics:") + (v ? "1" : "0")); });
        Consent().OnAdsConsent.add(
            [this](bool v) { events.push_back(std::string("ads:") + (v ? "1" : "0")); });
    }
    consent::GDPRPanel& Panel() {
        return *Consent().gameObject().GetComponentInChildren<consent::GDPRPanel>(true);
    }
    void Store(const std::string& saved) {
        if (saved.empty())
            return;
        PlayerPrefs::SetInt(kSaved, 1);
        PlayerPrefs::SetInt(kAds, saved[0] - '0');
        PlayerPrefs::SetInt(kAnalytics, saved[1] - '0');
    }

    std::vector<std::string> events;
};

TEST_F(GdprConsentTest, StateStoredAnswerAndRepairDecideTheOutcome) {
    using Events = std::vector<std::string>;
    const struct {
        const char* state;
        std::string saved;  // "<ads><analytics>", empty: nothing stored
        bool repaired;
        Events events;
        int savedAfter;  // -1: key absent
        bool dialog;
    } cases[] = {
        {"does_not_apply", "", false, {"analytics:1", "ads:1"}, -1, false},
        {"unknown", "", false, {"analytics:1", "ads:1"}, -1, false},
        {"does_not_apply", "10", false, {"analytics:1", "ads:1"}, 0, false},
        {"applies", "11", false, {"analytics:1", "ads:1"}, 1, false},
        {"applies", "00", true, {"analytics:0", "ads:0"}, 1, false},
        {"applies", "10", true, {"analytics:0", "ads:1"}, 1, false},
        {"applies", "01", false, {"analytics:1", "ads:0"}, 1, false},
        {"applies", "10", false, {}, 0, true},
        {"applies", "", false, {}, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " saved '" + c.saved + "' repaired " +
                     (c.repaired ? "yes" : "no"));
        TearDown();
        SetUp();
        log.Clear();
        events.clear();
        Set("mediation.consent", c.state);
        Store(c.saved);
        if (c.repaired)
            PlayerPrefs::SetInt(kRepaired, 1);
        Launch();
        Seconds(3);

        EXPECT_EQ(events, c.events);
        EXPECT_EQ(PlayerPrefs::HasKey(kSaved) ? PlayerPrefs::GetInt(kSaved) : -1, c.savedAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(kRepaired), 1);
        EXPECT_EQ(log.Contains("###UserConsent: FixOldVer 1"), !c.repaired && c.saved == "10");
        EXPECT_EQ(Panel().gameObject().activeSelf(), c.dialog);
        if (!c.saved.empty() && c.events.size() == 2) {
            EXPECT_EQ(PlayerPrefs::GetInt(kAds), c.saved[0] - '0');
            EXPECT_EQ(PlayerPrefs::GetInt(kAnalytics), c.saved[1] - '0');
        }
        if (c.saved.empty() && !c.dialog) {
            EXPECT_FALSE(PlayerPrefs::HasKey(kAds));
            EXPECT_FALSE(PlayerPrefs::HasKey(kAnalytics));
        }
    }
}

// The SDK dropped while its start answer is awaited: the consent object, destroyed after,
// makes no SDK of its own and leaves the handlers of a later SDK alone.
TEST_F(GdprConsentTest, DestroyedAfterItsSdkWasDroppedTouchesNoOtherSdk) {
    using Sdk = platform::Service<platform::IMediationSdk>;
    Set("mediation.init_delay", "30");
    for (const bool installAnother : {false, true}) {
        SCOPED_TRACE(installAnother ? "another SDK installed" : "no SDK installed");
        Relaunch();
        Launch();
        Seconds(0.1);
        ASSERT_GT(Sdk::Get().events().sdkInitialized.size(), 0u);
        Sdk::Reset();
        constexpr size_t kHandlers = 8;  // their tokens cover the dropped SDK's first ones
        if (installAnother) {
            auto another = std::make_unique<platform::LocalMediationSdk>();
            for (size_t i = 0; i < kHandlers; ++i)
                another->events().sdkInitialized.add([](platform::SdkConfiguration) {});
            Sdk::Install(std::move(another));
        }
        const uint64_t generation = Sdk::generation();
        engine::DestroyImmediate(Consent().gameObject());
        EXPECT_EQ(Sdk::generation(), generation) << "no SDK made";
        if (installAnother) {
            EXPECT_EQ(Sdk::Get().events().sdkInitialized.size(), kHandlers);
        }
    }
}

TEST_F(GdprConsentTest, AcceptStoresTheToggles) {
    const struct { bool ads, analytics; } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ads " << c.ads << " analytics " << c.analytics);
        TearDown();
        SetUp();
        log.Clear();
        events.clear();
        Set("mediation.consent", "applies");
        Launch();
        Seconds(3);
        ASSERT_TRUE(Panel().gameObject().activeSelf());
        Panel()._toggleAds->SetIsOn(c.ads);
        Panel()._toggleAnalytics->SetIsOn(c.analytics);
        Panel().Accept();

        EXPECT_FALSE(Panel().gameObject().activeSelf());
        EXPECT_EQ(events,
                  (std::vector<std::string>{std::string("analytics:") + (c.analytics ? "1" : "0"),
                                            std::string("ads:") + (c.ads ? "1" : "0")}));
        EXPECT_EQ(PlayerPrefs::GetInt(kSaved), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(kAds), c.ads ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt(kAnalytics), c.analytics ? 1 : 0);

        // The next launch replays the answer without the dialog.
        Relaunch();
        events.clear();
        Launch();
        Seconds(2);
        EXPECT_FALSE(Panel().gameObject().activeSelf());
        EXPECT_EQ(events.size(), 2u);
        EXPECT_EQ(Consent().IsConsentAds(), c.ads);
        EXPECT_EQ(Consent().IsConsentAnalytics(), c.analytics);
    }
}

TEST_F(GdprConsentTest, GetConsentPollsUntilBothAreKnown) {
    Set("mediation.consent", "applies");
    Launch();
    Consent().GetConsent();
    Seconds(3);
    EXPECT_TRUE(events.empty());
    Panel()._toggleAds->SetIsOn(true);
    Panel().Accept();
    events.clear();
    Seconds(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"ads:1", "analytics:0"}));
    Seconds(1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(GdprConsentTest, TheEngineAnalyticsFollowsTheAnalyticsAnswer) {
    Set("mediation.consent", "applies");
    Store("10");
    PlayerPrefs::SetInt(kRepaired, 1);
    Launch();
    Seconds(2);
    EXPECT_TRUE(log.Contains("Engine analytics: off"));
    EXPECT_TRUE(log.Contains("Engine analytics device statistics: off"));
}

TEST_F(GdprConsentTest, CompanyNameChoosesTheSource) {
    Launch();
    Consent().consentBasePrimary = "https://primary.example";
    Consent().consentBaseSecondary = "https://secondary.example";
    const struct {
        const char* company;
        bool primary;
    } cases[] = {
        {"Norbet Games", true},    {"NORBET", true},   {"theNoRbEtco", true},
        {"Spindrop Games", false}, {"Nor bet", false}, {"", false},
    };
    for (const auto& c : cases) {
        engine::ApplicationInfo info = engine::Application::info();
        info.companyName = c.company;
        engine::Application::Configure(info);
        EXPECT_EQ(Consent().GetUrl(),
                  c.primary
                      ? "https://primary.example/public-lumeray/docs/gdpr_consent.json"
                      : "https://secondary.example/gdpr_consent_games_2/gdpr_game_data_kvd.json")
            << c.company;
    }
}

TEST_F(GdprConsentTest, TextsFillTheDialog) {
    const std::string designed = "designed";
    const struct {
        const char* name;
        std::string document;
        std::string main, ads;
        std::vector<std::string> rows;
    } cases[] = {
        {"full",
         R"({"data":[{"name":"main_text","text":"Body"},{"name":"ads_text","text":"Ad partners"},)"
         R"({"name":"links_to_partners","text":"Links:\r\nhttps://a.example\r\n\r\nThanks"}]})",
         "Body",
         "Ad partners",
         {"Links:\r", "https://a.example\r", "\r", "Thanks"}},
        {"missing keys",
         R"({"data":[{"name":"main_text","text":"Only body"}]})",
         "Only body",
         designed,
         {}},
        {"no data", R"({"other":1})", designed, designed, {}},
        {"empty lines",
         R"({"data":[{"name":"links_to_partners","text":"\n\n"}]})",
         designed,
         designed,
         {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        log.Clear();
        Launch();
        consent::GDPRPanel& panel = Panel();
        panel._textMain->text = designed;
        panel._textAds->text = designed;
        Consent().ApplyData(c.document);
        EXPECT_TRUE(panel.gameObject().activeSelf());
        EXPECT_EQ(panel._textMain->text, c.main);
        EXPECT_EQ(panel._textAds->text, c.ads);
        std::vector<std::string> rows;
        for (auto* row : panel._rectTransformParent->gameObject()
                             .GetComponentsInChildren<consent::GdprLinkButton>())
            rows.push_back(row->t->text);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(GdprConsentTest, AnUnreadableDocumentShowsTheBuiltInTexts) {
    Launch();
    Consent().ApplyData("<html>not json</html>");
    EXPECT_EQ(consent::GDPRConsent::GetString("analytics_text"), "Facebook, Google, Tarnwell GmbH");
    EXPECT_TRUE(Panel().gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("Consent document unreadable"));
    const auto links = consent::GDPRConsent::GetString("links_to_partners");
    ASSERT_TRUE(links);
    EXPECT_EQ(consent::SplitAtLineFeeds(*links).size(), 1u + 11u * 2u + 2u);
}

TEST_F(GdprConsentTest, LinkRowsOpenOnlyWebAddresses) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Launch();
    Consent().ApplyData(
        R"({"data":[{"name":"links_to_partners","text":"Our partners:\r\nhttps://a.example/p\r\n)"
        R"(javascript:alert(1)\r\nhttp://b.example\r\nfile:///etc/passwd"}]})");
    for (auto* row : Panel()
                         ._rectTransformParent->gameObject()
                         .GetComponentsInChildren<consent::GdprLinkButton>())
        row->OnClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example/p", "http://b.example"}));

    opened.clear();
    consent::GdprLinkButton& plain = *Panel()
                                          ._rectTransformParent->gameObject()
                                          .GetComponentsInChildren<consent::GdprLinkButton>()[1];
    plain.isLink = false;
    plain.OnClick();
    EXPECT_TRUE(opened.empty());
    engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace spindrop::test
