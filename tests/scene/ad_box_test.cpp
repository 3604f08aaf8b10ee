// The advertisement box and the revive: each box type against ready, not-ready, rewarded,
// unrewarded, silent and late videos; the revive price and its payment; the daily offer.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "data/config.h"
#include "data/profile_encoding.h"
#include "engine/core/player_prefs.h"
#include "meta/add_gift_item.h"
#include "meta/m_chance_to_get_revive_show_check.h"
#include "meta/revive_offers.h"
#include "support/game_fixture.h"
#include "support/scripted_ads.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;
using game::userstat;
using meta::UI;

// Expected amounts are read from the game's own configuration, so a change of balance there does
// not break these tests.
int Variable(int entry) {
    return data::Config::Instance().vardata().getInt(entry, "NULL");
}

// What each box type grants for a watched video, off the fail screen.
struct Grant {
    int type;
    // These are changes to the wallet, not totals.
    int spirit, tokens, tickets;
};

// Types 1 and 2 take their amounts from the configuration, while 4 and 5 are fixed at three tokens
// and one ticket. Type 3 is the free revive, which has no effect without a dead ball, so its row
// is all zeros.
std::vector<Grant> Grants() {
    return {{1, Variable(data::Config::ADForSpirit), 0, 0},
            {2, 0, Variable(data::Config::ADForRevive), 0},
            {3, 0, 0, 0},
            {4, 0, 3, 0},
            {5, 0, 0, 1}};
}

// Brings the game to one of two places, the menu or the fail screen of level 1, and puts scripted
// videos behind the advertisement box. Menu and DieWith set the ads pointer, so one of them must
// run before a test uses it. MenuWithTheDailyOffer returns its ads instead and leaves the pointer
// alone.
class AdBox : public GameTest {
protected:
    void Menu() {
        // Marks the day's login bonus as taken, which keeps the seven-day panel from opening over
        // the menu.
        PlayerPrefs::SetString("lastrewards",
                               data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
        PlayerPrefs::SetInt("rewardsTimes", 1);
        LoadGame();
        Frames(1);
        ads = &ScriptedAds::Register();
    }
    struct Wallet {
        int spirit, tokens, tickets;
    };
    static Wallet Now() {
        return {PlayerPrefs::GetInt("currentSpirit", 0), PlayerPrefs::GetInt("revivemoney", 0),
                PlayerPrefs::GetInt("currentTickets", 3)};
    }
    // Compares differences, so a test can go through all box types in a row without resetting the
    // profile.
    void ExpectGained(const Wallet& before, const Grant& g, const std::string& why) {
        const Wallet after = Now();
        EXPECT_EQ(after.spirit - before.spirit, g.spirit) << why;
        EXPECT_EQ(after.tokens - before.tokens, g.tokens) << why;
        EXPECT_EQ(after.tickets - before.tickets, g.tickets) << why;
    }
    // Dies in level 1 with `tokens` revive tokens and `revives` revives already used.
    void DieWith(int tokens, int revives) {
        PlayerPrefs::SetInt("currentSpirit", 10);
        PlayerPrefs::SetInt("revivemoney", tokens);
        StartPlay();
        // Starting a level clears its revive count.
        PlayerPrefs::SetInt("ReviveCount", revives);
        ads = &ScriptedAds::Register();
        FreezeBall();
        // An ordinary piece of the ball's own platform is retagged as deadly, so the death does
        // not depend on how the level is laid out. The ball is frozen first so that it does not
        // move on by itself.
        engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
        piece->SetTag("Fail");
        Touch(*piece);
        // A failed ASSERT leaves only this helper, not the test that called it; the wait for the
        // fail screen is then skipped.
        ASSERT_EQ(mc::stat, userstat::DEAD);
        AwaitFailScreen();
    }
    bool BoxShown() const { return UI::IsShown(ui().ADBox); }
    // The menu at the daily offer's first level, the day's bonus taken, a video ready
    // before the menu starts.
    ScriptedAds& MenuWithTheDailyOffer() {
        // The lowest level at which the offer opens, so the level alone does not hold it back.
        PlayerPrefs::SetInt("currentLevel", Variable(data::Config::ADForReviveLev));
        PlayerPrefs::SetString("lastrewards",
                               data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
        PlayerPrefs::SetInt("rewardsTimes", 1);
        ScriptedAds& scripted = ScriptedAds::Register();
        scripted.videoReady = true;
        LoadGame();
        Frames(1);
        return scripted;
    }

    ScriptedAds* ads = nullptr;
};

TEST_F(AdBox, AWatchedVideoGrantsItsTypesRewardOnceAndClosesTheBox) {
    Menu();
    for (const Grant& g : Grants()) {
        const std::string why = "type " + std::to_string(g.type);
        ads->videoReady = true;
        ui().ADREWARDED = false;  // left set by the type before
        const Wallet before = Now();
        ui().OpenNOADBox(g.type);
        EXPECT_TRUE(BoxShown()) << why;
        Frames(2);
        // Exactly one video is expected on every pass, so an answered video has to leave the list.
        ASSERT_EQ(ads->videos.size(), 1u) << why;
        EXPECT_TRUE(ads->Finish(true));
        Frames(2);  // the result waits for the main thread's queue
        EXPECT_FALSE(BoxShown()) << why;
        EXPECT_TRUE(ui().ADREWARDED) << why;
        ExpectGained(before, g, why);
    }
    // Five videos were watched but this count is 1, so it does not simply follow the number of
    // videos.
    EXPECT_EQ(PlayerPrefs::GetInt("ADReviveUseCount"), 1);
    EXPECT_EQ(mc::stat, userstat::WAITTING) << "a type-3 video off the fail screen revives nothing";
    EXPECT_FALSE(log.Contains("dropped")) << "every result reached its box";
}

TEST_F(AdBox, NoVideoNoRewardOrAnUnansweredShowGrantsNothing) {
    Menu();
    // In the first two endings the box closes by itself. In the last two it stays until its close
    // control is tapped, and LateAfterClose then also delivers a rewarded result.
    enum class Ending { NotReady, NoReward, Silent, LateAfterClose };
    for (const Grant& g : Grants()) {
        for (Ending ending :
             {Ending::NotReady, Ending::NoReward, Ending::Silent, Ending::LateAfterClose}) {
            const std::string why =
                "type " + std::to_string(g.type) + " ending " + std::to_string(int(ending));
            // The Silent ending leaves its video unanswered in the list, which would otherwise be
            // carried into the next pass.
            ads->videos.clear();
            ads->videoReady = ending != Ending::NotReady;
            const Wallet before = Now();
            ui().OpenNOADBox(g.type);
            Frames(2);
            if (ending == Ending::NotReady) {
                EXPECT_FALSE(BoxShown()) << why;
                EXPECT_TRUE(ads->videos.empty()) << why;
            } else if (ending == Ending::NoReward) {
                ads->Finish(false);
                Frames(2);
                EXPECT_FALSE(BoxShown()) << why;
            } else {
                // The ad layer never answers: the box's close control ends the request.
                EXPECT_TRUE(BoxShown()) << why;
                EXPECT_TRUE(ui().ADBoxCloseBTN->activeSelf()) << why;
                Tap("ADBoxClose");
                EXPECT_FALSE(BoxShown()) << why;
                if (ending == Ending::LateAfterClose) {
                    ads->Finish(true);
                    Frames(2);
                }
            }
            // All amounts are zero, so the wallet must be unchanged whatever the type.
            ExpectGained(before, Grant{g.type, 0, 0, 0}, why);
        }
    }
    // This line comes from the LateAfterClose passes: the reward arrives as True, but the box that
    // asked for it is already closed.
    EXPECT_TRUE(log.Contains("dropped a result no box waits for: True"));
}

TEST_F(AdBox, TheCloseControlWaitsForTheWaitingTaskAndASecondRequestIsRefused) {
    Menu();
    // The single ready answer is used up by the request, so the box opens but the video does not
    // start yet. That keeps the waiting task running for the checks below.
    ads->readyAnswers = 1;  // ready at the request, then loading again
    ui().OpenNOADBox(5);
    EXPECT_FALSE(ui().ADBoxCloseBTN->activeSelf());
    // Called directly, since the close control is hidden and cannot be tapped.
    ui().ADBoxClose();
    EXPECT_TRUE(BoxShown()) << "still waiting";
    ui().OpenNOADBox(4);
    EXPECT_EQ(ui().ADTYPE, 5) << "one request at a time";
    // Lifts the limit on ready answers so that videoReady decides again, and the waiting task can
    // start the video.
    ads->readyAnswers = -1;
    ads->videoReady = true;
    Frames(2);
    EXPECT_TRUE(ui().ADBoxCloseBTN->activeSelf());
    EXPECT_EQ(ads->videos.size(), 1u);
    ads->Finish(true);
    Frames(2);
    // Three tickets by default plus one from type 5. Had the refused type 4 request taken over,
    // tokens would have risen instead.
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets", 3), 4);
}

TEST_F(AdBox, AResultFromAnotherThreadIsGrantedOnTheMainThread) {
    Menu();
    ads->videoReady = true;
    for (const Grant& g : Grants()) {
        const std::string why = "type " + std::to_string(g.type);
        const Wallet before = Now();
        ui().OpenNOADBox(g.type);
        Frames(2);
        ASSERT_EQ(ads->videos.size(), 1u) << why;
        // Finish runs wholly on the other thread, and the join makes sure it is over before the
        // wallet is read. No frame has run in between, so a change seen at the next check would
        // mean the reward was granted on the wrong thread.
        std::thread sdk([this] { ads->Finish(true); });
        sdk.join();
        ExpectGained(before, Grant{g.type, 0, 0, 0}, why + ", not before the main thread");
        Frames(2);
        ExpectGained(before, g, why);
    }
}

TEST_F(AdBox, AResultAfterASceneReloadIsDroppedWithALogLine) {
    Menu();
    ads->videoReady = true;
    for (const Grant& g : Grants()) {
        const std::string why = "type " + std::to_string(g.type);
        ui().OpenNOADBox(g.type);
        Frames(2);
        ASSERT_EQ(ads->videos.size(), 1u) << why;
        // The callback is moved out so that the test alone holds it and can call it after the
        // scene that made it is gone.
        ads::ActionBool late = std::move(ads->videos.front());
        ads->videos.clear();
        const Wallet before = Now();
        // Cleared on each pass, so the line found below belongs to this type and not to an earlier
        // one.
        log.Clear();
        LoadGame();
        late(true);
        Frames(2);
        ExpectGained(before, Grant{g.type, 0, 0, 0}, why);
        EXPECT_TRUE(log.Contains("[CMPAdmob] <_OnRewarded> dropped, its owner is gone: True"))
            << why;
    }
}

TEST_F(AdBox, AVideoThatStopsBeingReadyTimesOutAfterThreePeriodsAndStillGrants) {
    Menu();
    // Ready once lets the request through, and not ready afterwards keeps the video from starting.
    // This differs from the NotReady ending above, where the request itself is turned away and
    // grants nothing.
    ads->readyAnswers = 1;
    const int tokens = PlayerPrefs::GetInt("revivemoney", 0);
    ui().OpenNOADBox(4);
    // 11 seconds is still inside the 3 x 4 = 12 second wait; the two seconds added below make 13
    // and pass it.
    Frames(60 * 11);
    EXPECT_TRUE(BoxShown()) << "three periods of four seconds";
    Frames(60 * 2);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(ads->videos.empty());
    // The type 4 reward of three tokens is paid when the wait runs out, although no video was
    // played.
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney", 0), tokens + 3);
}

TEST_F(AdBox, TheRevivePriceRisesPerReviveAndMissingTokensOpenTheTokenGifts) {
    // One token and one revive already used. The price is the number of used revives plus one, so
    // it is 2 and one token is missing.
    DieWith(1, 1);
    EXPECT_EQ(ui().reviveCountText->text, "x2");
    Tap("reviveBTN");
    EXPECT_EQ(mc::stat, userstat::DEAD);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), 1) << "nothing spent";
    EXPECT_TRUE(UI::IsShown(ui().ShopBox));
    EXPECT_EQ(ui()._giftShop->shopType, 2);
    EXPECT_FALSE(UI::IsShown(ui().gameScence));
    Tap("ShopClose");
    EXPECT_TRUE(UI::IsShown(ui().gameScence)) << "back to the fail screen";
    EXPECT_TRUE(ball().restartMenu->activeSelf());
}

TEST_F(AdBox, TheFirstReviveCostsOneTokenAndInfiniteReviveNone) {
    for (const bool infinite : {false, true}) {
        engine::World::Get().Reset();
        PlayerPrefs::DeleteAll();
        // The key is spelled as the game stores it; a corrected spelling would leave the setting
        // unread. It is written before the level starts.
        PlayerPrefs::SetInt("inifiteRevive", infinite ? 1 : 0);
        DieWith(3, 0);
        EXPECT_EQ(ui().reviveCountText->text, "x1");
        PlayerPrefs::SetInt("PlayerFirst80PerDie", 1);
        Tap("reviveBTN");
        EXPECT_EQ(mc::stat, userstat::PLAYING) << infinite;
        EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), infinite ? 3 : 2) << infinite;
        // Counts revives paid with tokens, so infinite revive leaves it at 0. ReviveCount below
        // rises either way, because it counts the revives of the level.
        EXPECT_EQ(PlayerPrefs::GetInt("ReviveUseCount", 0), infinite ? 0 : 1) << infinite;
        EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount"), 1) << infinite;
    }
}

TEST_F(AdBox, ATokenVideoOnTheFailScreenPaysTheReviveWithTheNewTokens) {
    DieWith(3, 1);
    ads->videoReady = true;
    ui().OpenNOADBox(2);
    Frames(2);
    ads->Finish(true);
    Frames(2);
    EXPECT_EQ(mc::stat, userstat::PLAYING);
    // The second revive costs 2. The reward is added to the three tokens first and the price is
    // then taken from the sum, without a tap on the revive button.
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), 3 + Variable(data::Config::ADForRevive) - 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount"), 2);
}

TEST_F(AdBox, TheVideoReviveIsFreeAndOnlyADeadBallRevives) {
    // With no tokens at all, the revive below can only come from the video.
    DieWith(0, 0);
    ads->videoReady = true;
    Frames(61);  // the button checks every 0.3 s, the mark every second
    auto* video = engine::GameObject::Find("videoReviveBTN");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(engine::GameObject::Find("ADMark") != nullptr) << "the availability mark";
    Tap("videoReviveBTN");
    ads->Finish(true);
    Frames(2);
    EXPECT_EQ(mc::stat, userstat::PLAYING);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), 0);
    // The guide and a second video call the revive again: a live ball stays as it is.
    const int revives = PlayerPrefs::GetInt("ReviveCount");
    ui().Revive(true);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount"), revives);
}

TEST_F(AdBox, TheGuideRevivesOnceAndIsNotShownAgain) {
    // No revive used yet, so the guided one costs 1 and leaves 2 - 1 = 1 token.
    DieWith(2, 0);
    ASSERT_NE(engine::GameObject::Find("reviveGuide"), nullptr);
    Tap("guidRevive");
    EXPECT_EQ(mc::stat, userstat::PLAYING);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerFirst80PerDie"), 1);
    LoadGame();
    EXPECT_EQ(engine::GameObject::Find("reviveGuide"), nullptr);
}

TEST_F(AdBox, TheLastDieTimeKeepsTheFirstFailure) {
    DieWith(0, 0);
    const std::string first = PlayerPrefs::GetString("LastDieTime");
    // Checks that a real time was stored; two unreadable values could also compare equal at the
    // end.
    EXPECT_TRUE(UI::toDataTime(first).has_value()) << first;
    engine::Clock::Advance(3600);
    // Shows the revive screen again an hour later. A stamp written anew would now differ from the
    // first.
    ui().ShowRevive(50);
    EXPECT_EQ(PlayerPrefs::GetString("LastDieTime"), first);
}

TEST_F(AdBox, TheDailyOfferWantsAVideoFewTokensAnHourSinceItsUseAndNoSevenDayPanel) {
    struct Case {
        int levelsOverGate;  // 0: the first level the offer opens at
        int tokens;
        double minutesSinceUse;  // negative: never used
        bool sevenDay;
        bool shown;
    };
    // The rows sit on the edges: 22 tokens pass and 23 do not, 60 minutes pass and 59 do not. Each
    // refused row breaks just one condition, so a failure points at the rule that changed.
    const Case cases[] = {{0, 22, -1, false, true},  {-1, 0, -1, false, false},
                          {0, 23, -1, false, false}, {0, 0, 59, false, false},
                          {0, 0, 60, false, true},   {0, 0, -1, true, false}};
    for (const Case& c : cases) {
        const std::string why = std::to_string(c.levelsOverGate) + " levels over the gate, " +
                                std::to_string(c.tokens) + " tokens, " +
                                std::to_string(c.minutesSinceUse) + " min, 7day " +
                                std::to_string(c.sevenDay);
        engine::World::Get().Reset();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("currentLevel",
                            Variable(data::Config::ADForReviveLev) + c.levelsOverGate);
        PlayerPrefs::SetInt("revivemoney", c.tokens);
        // A negative value leaves the key out altogether, which is how an offer that was never
        // used looks in the profile.
        if (c.minutesSinceUse >= 0)
            PlayerPrefs::SetString(meta::M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward,
                                   data::ProfileEncoding::OfferStamp(
                                       engine::DateTime::Now().AddMinutes(-c.minutesSinceUse)));
        // Without these two values the day's bonus is still open and the seven-day panel comes up,
        // which is what the last row needs.
        if (!c.sevenDay) {
            PlayerPrefs::SetString("lastrewards",
                                   data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
            PlayerPrefs::SetInt("rewardsTimes", 1);
        }
        // Registered before the menu starts, so the offer sees a ready video.
        ScriptedAds::Register().videoReady = true;
        LoadGame();
        Frames(1);
        EXPECT_EQ(engine::GameObject::Find("AnChanceToGetRevive") != nullptr, c.shown) << why;
    }
}

TEST_F(AdBox, TheDailyOfferSavesItsTimeGrantsThreeTokensAndHides) {
    // Stored before the menu loads, because the offer reads its stamp as the menu starts.
    PlayerPrefs::SetString(meta::M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward, "garbage");
    ScriptedAds& scripted = MenuWithTheDailyOffer();
    EXPECT_TRUE(log.Contains("\"garbage\" is not an offer stamp"));
    ASSERT_NE(engine::GameObject::Find("AnChanceToGetRevive"), nullptr) << "unreadable = unused";
    const int tokens = PlayerPrefs::GetInt("revivemoney");
    Tap("AnChanceToGetRevive");
    // The time is saved at the tap, before the video has given its result. The offer therefore
    // hides at once and not only when the reward arrives.
    EXPECT_EQ(PlayerPrefs::GetString(meta::M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward),
              data::ProfileEncoding::OfferStamp(engine::DateTime::Now()));
    EXPECT_EQ(engine::GameObject::Find("AnChanceToGetRevive"), nullptr);
    Frames(2);
    scripted.Finish(true);
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), tokens + 3);
}

TEST_F(AdBox, ADailyOfferThatOpensNoVideoKeepsTheOfferForLater) {
    const struct {
        const char* what;
        // Runs once the offer is already on screen, so the click meets a state that changed after
        // the offer decided to show.
        std::function<void(ScriptedAds&, UI&)> before;
    } cases[] = {
        {"the video stopped being ready",
         [](ScriptedAds& scripted, UI&) { scripted.videoReady = false; }},
        {"another video is on its way", [](ScriptedAds&, UI& box) { box.OpenNOADBox(5); }},
    };
    for (const auto& c : cases) {
        engine::World::Get().Reset();
        PlayerPrefs::DeleteAll();
        ScriptedAds& scripted = MenuWithTheDailyOffer();
        ASSERT_NE(engine::GameObject::Find("AnChanceToGetRevive"), nullptr) << c.what;
        c.before(scripted, ui());
        // Calls the handler directly, so the click arrives even in the second case, where the box
        // is already open for type 5.
        engine::GameObject::Find("AnChanceToGetRevive")
            ->GetComponent<meta::seeAdGetRevive>()
            ->onClick(true);
        // A saved stamp would hold the offer back for an hour although the player got nothing, so
        // a click that opens no video must leave the key unwritten.
        EXPECT_FALSE(
            PlayerPrefs::HasKey(meta::M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward))
            << c.what;
        EXPECT_NE(engine::GameObject::Find("AnChanceToGetRevive"), nullptr) << c.what;
    }
}

}  // namespace
}  // namespace spindrop::test
