/*
 * Checks the per-unit show counters and daily caps that the cap controller puts in front of the ad
 * manager. StartAll brings up both and waits for loaded units; tests of the counters alone call
 * AddCap without a manager. Counters are read straight from the preference store, while the clock
 * is set by hand where a day boundary matters. Remote caps are served before the controller is
 * created. Expected log lines tell a refusal by cap from an ad that merely was not ready.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_networks_manager_cap.h"
#include "ads/banner_ad_unit.h"
#include "ads_fixture.h"
#include "engine/core/player_prefs.h"
#include "foundation/player_prefs_manager.h"
#include "foundation/player_prefs_manager_cached.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using spindrop::test::kBannerId;
using spindrop::test::kInterstitialId;
using spindrop::test::kRewardedId;
using testing::ElementsAre;

// The store keys of the three default units' counters.
constexpr const char* kInterKey = "cnt_1e11";
// From the id ba5e0c1d2e3f40b1: first b, second a, last 1, second to last b.
constexpr const char* kBannerKey = "cnt_ba1b";
constexpr const char* kRewardedKey = "cnt_4e24";

DateTime Utc(int y, int mo, int d, int h, int mi) {
    return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc);
}

class CapsTest : public spindrop::test::AdsTest {
protected:
    // The object is inactive while the component is added, so isMainAdsController is set before
    // the component awakes; switching the object on wakes it.
    ads::AdNetworksManagerCap& AddCap() {
        engine::GameObject& object = engine::GameObject::Create("AdNetworksManagerCap");
        object.SetActive(false);
        auto& added = object.AddComponent<ads::AdNetworksManagerCap>();
        added.isMainAdsController = true;
        object.SetActive(true);
        return added;
    }
    // Manager and cap controller started as the scene starts them, units loaded.
    ads::AdNetworksManagerCap& StartAll() {
        ads::AdNetworksManager& manager = StartManager();
        ads::AdNetworksManagerCap& added = AddCap();
        RunUntilLoaded(manager);
        return added;
    }
    // One interstitial through the cap controller, run until it has closed and reloaded.
    void ShowInterstitialToTheEnd(ads::AdNetworksManagerCap& cap) {
        // The first wait matters: without it the second would hold at once, before the ad had come
        // up. The last wait lets the unit load its next ad, so a following refusal cannot be
        // blamed on an empty unit. A failed ASSERT here leaves this helper only, not the calling
        // test.
        cap.ShowInterstitial("");
        ASSERT_TRUE(RunUntil([&] { return sdk->showingAd().has_value(); }, 5));
        ASSERT_TRUE(RunUntil([&] { return !sdk->showingAd().has_value(); }, 5));
        RunUntilLoaded(*ads::AdNetworksManager::instance());
    }
    // Reads the store itself, where the preference managers put their keys behind a "__" prefix,
    // so a value held only in a cache would not pass.
    static int Counter(const char* key) {
        return engine::PlayerPrefs::GetInt(std::string("__") + key, 0);
    }
};

TEST_F(CapsTest, SaveIdentifierTakesFirstSecondLastAndSecondToLastCharacters) {
    struct Case {
        const char* id;
        const char* key;
    };
    // For "ab" the same two letters serve from both ends, hence abba. Fewer than two characters
    // give the shared key cnt_unknown. The middle does not count: ab1234cd and abXYZcd both give
    // cnt_abdc.
    for (const Case c :
         {Case{"ab", "cnt_abba"}, Case{"a", "cnt_unknown"}, Case{"", "cnt_unknown"},
          Case{"abcdef", "cnt_abfe"}, Case{"ab1234cd", "cnt_abdc"}, Case{"abXYZcd", "cnt_abdc"}}) {
        EXPECT_EQ(ads::AdNetworksManagerCap::GetSaveIdentifier(c.id), c.key) << c.id;
    }
}

// Counting follows the SDK's display events, whoever asked for the show; the key list of a
// fresh install starts with a ",".
TEST_F(CapsTest, FreshInstallCountsDisplaysAndListsTheirKeys) {
    ads::AdNetworksManagerCap& cap = StartAll();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("__adnmc_time_dt")) << "the first check saves now";
    ShowInterstitialToTheEnd(cap);
    // The banner loaded (and was counted) first.
    EXPECT_EQ(engine::PlayerPrefs::GetString("__adnmc_keys"),
              std::string(",") + kBannerKey + "," + kInterKey);
    EXPECT_EQ(Counter(kInterKey), 1);
    EXPECT_TRUE(
        log.Contains(std::string("Inter ") + kInterstitialId + " showed 1 times! Cap: 999999"));

    ads::AdNetworksManager::instance()->ShowInterstitial("");  // past the cap controller
    ASSERT_TRUE(RunUntil([&] { return sdk->showingAd().has_value(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return !sdk->showingAd().has_value(); }, 5));
    // The counter is looked up by store key in one check and by ad id in the next; both must
    // agree.
    Run(0.1);
    EXPECT_EQ(Counter(kInterKey), 2);
    EXPECT_EQ(cap.GetAdShowCounter(kInterstitialId), 2);
}

// With a remote cap of 2 the third request of the day is refused; the next UTC day, seen
// two minutes after 23:59, counts from 0 again.
TEST_F(CapsTest, CapTwoRefusesTheThirdRequestUntilTheNextUtcDay) {
    // Ten minutes before midnight leave room for both ads to run within the same UTC day.
    Clock::SetManual(Utc(2026, 1, 31, 23, 50));
    RemoteValues(std::string(R"({"adShowCap_)") + kInterstitialId + R"(": "2"})");
    ads::AdNetworksManagerCap& cap = StartAll();
    ShowInterstitialToTheEnd(cap);
    ShowInterstitialToTheEnd(cap);
    EXPECT_EQ(Counter(kInterKey), 2);

    // The helper has waited for the reload, so the unit does hold an ad and the false comes from
    // the cap alone.
    EXPECT_FALSE(cap.IsInterstitialLoaded(""));
    EXPECT_TRUE(log.Contains(std::string("Inter ") + kInterstitialId + " not loaded cuz cap 2"));
    cap.ShowInterstitial("");
    Run(0.5);
    EXPECT_FALSE(sdk->showingAd().has_value());
    EXPECT_TRUE(log.Contains(std::string("Can't show inter ") + kInterstitialId + " cuz cap 2"));

    // No frame runs between this change and the next query, so the query itself has to notice the
    // new day and wipe the counters and the key list.
    Clock::SetManual(Utc(2026, 2, 1, 0, 1));
    EXPECT_TRUE(cap.IsInterstitialLoaded(""));
    EXPECT_EQ(Counter(kInterKey), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("__adnmc_keys"));
    ShowInterstitialToTheEnd(cap);
    EXPECT_EQ(Counter(kInterKey), 1);
}

// What the first check at start makes of the saved last wipe.
TEST_F(CapsTest, FirstCheckWipesOnAnotherCalendarDate) {
    struct Case {
        const char* name;
        std::optional<DateTime> lastWipe;  // none: the damaged text below
        DateTime now;
        bool wiped;
    };
    // The second case has day 31 of the year on both sides and must still wipe, so comparing the
    // day of the year alone would not do. The third is almost 24 hours apart but on one date, so
    // elapsed time does not decide either. Damaged text must not wipe.
    const Case cases[] = {
        {"23:59 then 00:01", Utc(2026, 1, 31, 23, 59), Utc(2026, 2, 1, 0, 1), true},
        {"same date a year later", Utc(2025, 1, 31, 12, 0), Utc(2026, 1, 31, 12, 0), true},
        {"same date", Utc(2026, 1, 31, 0, 1), Utc(2026, 1, 31, 23, 59), false},
        {"damaged", std::nullopt, Utc(2026, 1, 31, 12, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's controller goes first, so that the one added below makes a first
        // check of its own on the values stored for this case.
        engine::World::Get().Reset();
        engine::PlayerPrefs::DeleteAll();
        log.Clear();
        Clock::SetManual(c.now);
        // The damaged text goes past the preference manager, whose SetDateTime takes a real date;
        // the full key is the prefix "__", the name and the suffix "_dt".
        if (c.lastWipe)
            foundation::PlayerPrefsManager::SetDateTime("adnmc_time", *c.lastWipe);
        else
            engine::PlayerPrefs::SetString("__adnmc_time_dt", "yesterday");
        foundation::PlayerPrefsManager::SetString("adnmc_keys", std::string(",") + kInterKey);
        foundation::PlayerPrefsManagerCached::SetInt(kInterKey, 2);
        AddCap();
        RunFrames(1);
        EXPECT_EQ(Counter(kInterKey), c.wiped ? 0 : 2);
        EXPECT_EQ(log.Contains("###ADSCOUNTER Wipe"), c.wiped);
        // The log names both days of the year, such as "31 != 32" for the first case. A damaged
        // time counts as now, so that case expects "31 != 31".
        const std::string days = std::to_string(c.lastWipe.value_or(c.now).DayOfYear()) +
                                 " != " + std::to_string(c.now.DayOfYear());
        EXPECT_TRUE(log.Contains(days));
        // Reading must work even in the damaged case, which shows that the check replaced the bad
        // text with a valid time.
        EXPECT_NO_THROW(foundation::PlayerPrefsManager::GetDateTime("adnmc_time"));
    }
    // The log is cleared at the start of each case, so this line finds its text only while the
    // damaged case stays last.
    EXPECT_TRUE(log.Contains("damaged __adnmc_time, counted as absent"));
}

TEST_F(CapsTest, PeriodicCheckWipesAfterMidnight) {
    Clock::SetManual(Utc(2026, 1, 31, 23, 59));
    // No ad manager is needed: the counter is raised by hand, and the first frame lets the
    // controller make its first check while it is still 23:59.
    ads::AdNetworksManagerCap& cap = AddCap();
    RunFrames(1);
    cap.IncrementShowCounter(kInterstitialId);
    // 470 frames of 0.25 s are 117.5 s; the 20 below add 5 s and bring the total to 122.5 s, past
    // the check's 120 s.
    Frames(470, 0.25f);  // 00:00:57: a new day, not checked yet
    EXPECT_EQ(Counter(kInterKey), 1);
    Frames(20, 0.25f);  // past 120 s
    EXPECT_EQ(Counter(kInterKey), 0);
}

// The remote cap hides a banner on its (cap + 1)-th load; a show itself refuses only at 999.
TEST_F(CapsTest, BannerHiddenPastItsCapAndRefusedAtNineHundredNinetyNine) {
    // The fixture turns refreshing off; here each refresh brings another load, and so another
    // count, without a new show request.
    Set("mediation.banner_refresh", "1");
    RemoteValues(std::string(R"({"adShowCap_)") + kBannerId + R"(": "2"})");
    ads::AdNetworksManagerCap& cap = StartAll();
    cap.ShowBanner("", "", false);
    const std::string third = std::string("Banner ") + kBannerId + " showed 3 times!";
    ASSERT_TRUE(RunUntil([&] { return log.Contains(third); }, 10));
    EXPECT_EQ(log.Count("Hide banner"), 1);
    EXPECT_TRUE(log.Contains(std::string("Hide banner ") + kBannerId + " due to its cap! 2"));
    Run(0.1);
    EXPECT_FALSE(ads::AdNetworksManager::instance()->IsBannerShowing());

    // The count is already past the remote cap of 2, yet a show is refused only from this value
    // on. The message still names the remote cap.
    foundation::PlayerPrefsManagerCached::SetInt(kBannerKey, 999);
    log.Clear();
    cap.ShowBanner("", "", false);
    EXPECT_TRUE(log.Contains(std::string("Can't show banner ") + kBannerId + " cuz cap 2"));
    EXPECT_FALSE(log.Contains("Showing banner"));
}

// Before the manager is initialized: queries answer false, a rewarded request answers
// false once, a banner is asked again every 3 s until it can show.
TEST_F(CapsTest, PathsBeforeInitialization) {
    // Created but not started, so the requests below meet a manager without current units.
    ads::AdNetworksManager& manager = CreateManager();
    ads::AdNetworksManagerCap& cap = AddCap();
    RunFrames(1);
    EXPECT_FALSE(cap.IsInterstitialLoaded(""));
    EXPECT_FALSE(cap.RewardedVideoLoaded(""));
    EXPECT_TRUE(log.Contains("CANT FOUND UNIT"));
    std::vector<bool> answers;
    cap.ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }, "", false, "",
                          nullptr);
    // This request is dropped, not kept: no ad is up at the end, even though the manager has been
    // initialized by then.
    cap.ShowInterstitial("");
    cap.ShowBanner("", "", false);
    manager.InitializeMaxSdk();
    manager.Initialize(manager.settingsDefault, true);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Showing banner"); }, 10));
    // Checked after the manager came up, so a rewarded request kept for later would show here as a
    // second answer.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(sdk->showingAd().has_value());
}

// A capped rewarded request still answers its caller, once, with false.
TEST_F(CapsTest, CappedRewardedAnswersFalseOnce) {
    RemoteValues(std::string(R"({"adShowCap_)") + kRewardedId + R"(": "1"})");
    ads::AdNetworksManagerCap& cap = StartAll();
    std::vector<bool> answers;
    auto record = [&](bool watched) { answers.push_back(watched); };
    cap.ShowRewardedVideo(record, "", false, "", nullptr);
    // Waits for any answer, as only the count matters here: one display uses up the cap of 1.
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 10));
    EXPECT_EQ(Counter(kRewardedKey), 1);
    EXPECT_FALSE(cap.IsRewardedVideoReady(""));
    answers.clear();
    cap.ShowRewardedVideo(record, "", false, "", nullptr);
    // A full second gives a second, late answer time to arrive and fail the check.
    Run(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(log.Contains(std::string("Can't show rewarded ") + kRewardedId + " cuz cap 1"));
}

// GetCapCount is asked without a manager or any loaded unit, since the cap comes from the remote
// value or the default.
TEST_F(CapsTest, NonNumericRemoteCapKeepsTheDefault) {
    RemoteValues(std::string(R"({"adShowCap_)") + kInterstitialId + R"(": "none"})");
    ads::AdNetworksManagerCap& cap = AddCap();
    EXPECT_EQ(cap.GetCapCount(kInterstitialId), ads::AdNetworksManagerCap::CAP_DEFAULT);
    EXPECT_TRUE(log.Contains(std::string("remote \"adShowCap_") + kInterstitialId +
                             "\" is not a number (\"none\"), using the local 999999"));
}

}  // namespace
