// The menus on the game scene: canvas fit, settings, the second box's pages and the input
// gate, the skin page and the shown-skin record, stamina regeneration, the top-up panel and
// the seven-day panel with its daily bonus, the message boxes, the progress bar, and the
// theme and colour-scheme choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/activity_7day_config.h"
#include "data/config.h"
#include "data/profile_encoding.h"
#include "engine/core/date_time.h"
#include "engine/core/player_prefs.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "meta/acitivity_7day_init.h"
#include "meta/change_themes.h"
#include "meta/color_manager.h"
#include "meta/now_skin_index.h"
#include "meta/skin_choose_on_click.h"
#include "meta/skin_setting.h"
#include "meta/skins_list_info.h"
#include "meta/tili_add_child.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;
using game::userstat;
using meta::UI;

// State reaches the scene through the saved store: a test writes its keys, then loads, and the
// load copies them into statics such as Base::currentSpirit. A key written after the load is seen
// just by code that reads the store again, so the tests that change values on a running menu set
// the static as well.
class Menus : public GameTest {
protected:
    // The menu of a day whose bonus was already given, so no panel covers it.
    void LoadMenu() {
        // A stamp of now makes today's bonus count as given, and a count of 1 means this is not a
        // first launch. Both keys are overwritten here, so a test that wants the seven-day panel
        // must call LoadGame itself.
        PlayerPrefs::SetString("lastrewards",
                               data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
        PlayerPrefs::SetInt("rewardsTimes", 1);
        LoadGame();
        Frames(1);
    }
    // Goes by name, unlike UI::IsShown, which takes a reference. It answers false both for an
    // object that was never built and for one that lookup by name no longer finds, so it suits
    // panels that come and go.
    bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
    // The skin page, laid out and scrolled into place.
    void OpenSkins() {
        Tap("SkinBTN");
        Frames(2);
    }
    // The skin page must be open, as the lookup result is dereferenced unchecked. Call it anew
    // after wearing a skin: the cells are rebuilt then, and a reference kept from before would
    // point at a destroyed one.
    meta::CSCell& Cell(int skin) {
        return *engine::GameObject::Find("skin" + std::to_string(skin))
                    ->GetComponent<meta::CSCell>();
    }
};

// A match of 0 scales by width and 1 by height. 540x960 has a ratio of 0.5625 and 540x1260 is
// narrower still, so width limits both; 720x960 has 0.75, so there the height is what runs out.
TEST_F(Menus, TheCanvasMatchesTheSideThatLimitsIt) {
    const struct {
        int width, height;
        float match;
    } cases[] = {{540, 960, 0}, {540, 1260, 0}, {720, 960, 1}};
    for (const auto& c : cases) {
        // The size is set before the load, so the scene starts up on the screen being tested.
        engine::Screen::SetSize(c.width, c.height);
        LoadMenu();
        auto* scaler = ui().gameObject().GetComponent<engine::CanvasScaler>();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
    // The screen size outlives the scene, so it is put back for later tests. The loop uses EXPECT
    // and not ASSERT, so a failed case still gets here.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// The saved flag is what carries the request across the reload. Loading opens the box and clears
// both the key and its static copy, so a further load finds 0 and has no request left to act on.
TEST_F(Menus, AHellStageEnteredBeforeTheReloadOpensItsBoxOnce) {
    PlayerPrefs::SetInt("crazyStat", 1);
    PlayerPrefs::SetInt("currentLevel", 19);
    LoadMenu();
    EXPECT_TRUE(UI::IsShown(ui().hellModeBox));
    // The default of -1 tells a key that was written as 0 from one that is missing.
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat", -1), 0);
    EXPECT_EQ(Base::crazyStat, 0);
}

TEST_F(Menus, SettingsStartOnAndTheSoundToggleTurnsItOff) {
    LoadMenu();
    Tap("SettingsBTN");
    // The test saved neither setting. Reading 1 and not the default of -1 shows that the game has
    // written the starting values to the store itself.
    EXPECT_EQ(PlayerPrefs::GetInt("soundsOn", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn", -1), 1);
    EXPECT_FALSE(UI::IsShown(ui().soundoff));
    Tap("soundButton");
    EXPECT_EQ(PlayerPrefs::GetInt("soundsOn", -1), 0);
    EXPECT_EQ(engine::AudioListener::volume.load(), 0.0f);
    EXPECT_TRUE(UI::IsShown(ui().soundoff));
    Tap("vibrateButton");
    EXPECT_EQ(Base::vibrateOn, 0);
    EXPECT_TRUE(UI::IsShown(ui().vibrateoff));
    Tap("SettingsClose");
    EXPECT_FALSE(UI::IsShown(ui().settingBox));
}

// The click depends on the sound setting alone, the buzz on the direction of the switch. With {1,
// 0} opening the page clicks without a buzz, then VibrateClicked goes from 0 to 1 and logs the 20
// ms; with {1, 1} the same call goes to 0 and must stay silent.
TEST_F(Menus, ButtonsClickWhileSoundIsOnAndOnlyTurningVibrationOnBuzzes) {
    const struct {
        int sound, vibrate;
        bool click;
    } cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, true}, {0, 0, false}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("soundsOn", c.sound);
        PlayerPrefs::SetInt("vibrateOn", c.vibrate);
        LoadMenu();
        FreezeBall();  // its bounces buzz too
        // Cleared right before the call, so a buzz logged while loading is not blamed on the
        // button.
        log.Clear();
        ui().OpenSkinBox();  // what SkinBTN runs; the blip is over before a tap's frames are
        EXPECT_EQ(ui().click->isPlaying(), c.click) << c.sound << c.vibrate;
        EXPECT_FALSE(log.Contains("Vibrator: 20 ms")) << c.sound << c.vibrate;
        Tap("ShopClose");
        // Cleared again, so that the next check sees what VibrateClicked logs and nothing from the
        // tap on ShopClose.
        log.Clear();
        ui().VibrateClicked();
        EXPECT_EQ(log.Contains("Vibrator: 20 ms"), c.vibrate == 0) << "turned on, not off";
    }
}

// The rows run in order on one loaded scene and lean on each other. The first SettingsClicked
// swaps soundButton for storeButton and the second swaps them back, and CloseGiftBox undoes what
// OpenSecondBox hid. Moving a row can change what the later ones see.
TEST_F(Menus, TheSmallButtonOperationsShowAndHideTheirBoxes) {
    LoadMenu();
    using Box = engine::Ref<engine::GameObject> UI::*;
    // The boxes are named by pointers to members, so the table can be built without a UI object
    // and each field is read after its operation has run.
    const struct {
        const char* what;
        std::function<void(UI&)> run;
        std::vector<std::pair<Box, bool>> after;
    } cases[] = {
        {"OpenADBox", [](UI& u) { u.OpenADBox(); }, {{&UI::ADBox, true}}},
        {"CloseADBox", [](UI& u) { u.CloseADBox(); }, {{&UI::ADBox, false}}},
        {"protection on",
         [](UI& u) { u.ClickProtectionToggle(true); },
         {{&UI::clickProtection, true}}},
        {"protection off",
         [](UI& u) { u.ClickProtectionToggle(false); },
         {{&UI::clickProtection, false}}},
        {"SettingsClicked",
         [](UI& u) { u.SettingsClicked(); },
         {{&UI::soundButton, false}, {&UI::storeButton, true}}},
        {"SettingsClicked again",
         [](UI& u) { u.SettingsClicked(); },
         {{&UI::soundButton, true}, {&UI::storeButton, false}}},
        {"OpenSecondBox",
         [](UI& u) { u.OpenSecondBox(); },
         {{&UI::mainScence, false}, {&UI::MM, false}}},
        {"CloseGiftBox",
         [](UI& u) { u.CloseGiftBox(0); },
         {{&UI::mainScence, true}, {&UI::ShopBox, false}}},
        {"showMainMenu",
         [](UI& u) {
             // The CloseGiftBox row left the menu shown, so it is hidden first; otherwise the
             // check would pass even if showMainMenu did nothing.
             meta::SetShown(u.mainScence, false);
             u.showMainMenu();
         },
         {{&UI::mainScence, true}}},
    };
    for (const auto& c : cases) {
        c.run(ui());
        for (const auto& [box, shown] : c.after) {
            // Stops at an unassigned reference, so that a box missing from the scene is reported
            // as such and not through its shown state.
            ASSERT_TRUE(ui().*box) << c.what;
            EXPECT_EQ(UI::IsShown(ui().*box), shown) << c.what;
        }
    }
}

// The tap on SkinBTN must go nowhere while the blocker is up. GamePlay is then called directly,
// since a tap on the play button would be stopped too, and the call itself must lift the blocker.
TEST_F(Menus, TheBlockerStopsTapsUntilPlayStarts) {
    LoadMenu();
    ui().ClickProtectionToggle(true);
    Tap("SkinBTN");
    EXPECT_FALSE(UI::IsShown(ui().ShopBox));
    ui().GamePlay();
    EXPECT_FALSE(UI::IsShown(ui().clickProtection));
}

TEST_F(Menus, TheLeaderboardAndRatingRowsOpenThePlatformsScreens) {
    LoadMenu();
    Tap("SettingsBTN");
    Tap("gcButton");
    // The leaderboard leaves just a log line to check, while the rating row leaves a saved key.
    EXPECT_TRUE(log.Contains("Game services: leaderboard shown"));
    Tap("storeButton");
    EXPECT_EQ(PlayerPrefs::GetInt("rateReview_alreadyRated"), 1);
}

TEST_F(Menus, TheAdBoxFindsItsLoadingTextAndCircle) {
    LoadMenu();
    // Asserted before the names are read below, because a null reference there would be
    // dereferenced.
    ASSERT_TRUE(ui()._textLoadingAds);
    ASSERT_TRUE(ui()._imageLoadingAds);
    EXPECT_EQ(ui()._textLoadingAds->gameObject().name, "ADLOAD");
    EXPECT_EQ(ui()._imageLoadingAds->gameObject().name, "CIRCLE");
}

// The four buttons share one box, ShopBox, but not one close button: the skin and shop pages close
// with ShopClose, the two top-up pages with TiliClose. The loop stays in one scene, so a page that
// failed to bring the menu back would also spoil the taps after it.
TEST_F(Menus, EverySecondBoxPageHoldsTheTowerUntilItCloses) {
    LoadMenu();
    const struct {
        const char* open;
        const char* close;
    } pages[] = {{"SkinBTN", "ShopClose"},
                 {"ShopBTN", "ShopClose"},
                 {"SpiritAddBTN", "TiliClose"},
                 {"ReviveAddBTN", "TiliClose"}};
    for (const auto& page : pages) {
        Tap(page.open);
        EXPECT_TRUE(UI::IsShown(ui().ShopBox)) << page.open;
        EXPECT_FALSE(UI::IsShown(ui().mainScence)) << page.open;
        Tap(page.close);
        EXPECT_FALSE(UI::IsShown(ui().ShopBox)) << page.open;
        EXPECT_TRUE(UI::IsShown(ui().mainScence)) << page.open;
    }
}

TEST_F(Menus, TheSkinPageListsEverySkinAndWearsAnOwnedOne) {
    // One character per skin, at the skin's own index, with 1 for owned: here skins 0 and 2. The
    // static and the key are given the same value, so neither can contradict the other.
    Base::strSkin = "10100000000000000000";
    PlayerPrefs::SetString("strSkin", Base::strSkin);
    LoadMenu();
    OpenSkins();
    for (int skin = 0; skin < 20; ++skin)
        EXPECT_TRUE(Shown(("skin" + std::to_string(skin)).c_str())) << skin;
    EXPECT_TRUE(UI::IsShown(Cell(0).choose));
    // Skin 2 is owned, so the tap wears it at once. The static, the saved key and the shown-skin
    // record must all move together; a locked skin would open the detail view instead.
    Tap("skin2");
    EXPECT_EQ(Base::currentSkin, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 2);
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 2);
    Frames(1);  // the old cells go at the end of the frame
    EXPECT_TRUE(UI::IsShown(Cell(2).choose));
    EXPECT_FALSE(UI::IsShown(Cell(0).choose));
}

// Skins 0 and 5 need no scrolling, skin 6 moves the list down by one cell height and skin 9 by
// four, less 10 units each time. The distances are derived from the last cell's measured size, so
// a change of cell size alone does not break the test.
TEST_F(Menus, TheSkinListTakesItsCellsHeightAndOpensOnTheWornSkinsRow) {
    const struct {
        int worn;
        int rowsDown;  // cell heights scrolled past, less 10 units
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {9, 4}};
    for (const auto& c : cases) {
        std::string owned(20, '0');
        // Skin 0 is owned in all cases, and the worn skin as well: worn 5 gives 1 at indexes 0 and
        // 5. For worn 0 both indexes are the same character.
        owned[0] = owned[size_t(c.worn)] = '1';
        PlayerPrefs::SetString("strSkin", owned);
        PlayerPrefs::SetInt("currentSkin", c.worn);
        LoadMenu();
        OpenSkins();
        const meta::SkinSetting& list = *meta::SkinSetting::Find();
        const auto& last = dynamic_cast<const engine::RectTransform&>(list.copyLast->transform());
        const auto& content =
            dynamic_cast<const engine::RectTransform&>(list.itemList->transform());
        // The y axis points up, so the last cell's position is negative and subtracting it adds
        // its distance from the top. A cell 120 high at y -720 would give 840, the reach of the
        // whole list.
        const float height = last.rect().height - last.anchoredPosition().y;
        EXPECT_GT(height, 800) << "seven rows of cells";
        EXPECT_FLOAT_EQ(content.sizeDelta().y, height) << c.worn;
        // The 10 units come off only when the list is scrolled. With cells 120 high, one row down
        // gives 110 and four give 470, while zero rows stay at exactly 0 and not at -10.
        const float offset = c.rowsDown > 0 ? last.rect().height * float(c.rowsDown) - 10 : 0;
        // The content's resting place is minus its own height, and scrolling down raises it from
        // there by the offset.
        EXPECT_FLOAT_EQ(content.anchoredPosition().y, offset - height) << c.worn;
        EXPECT_FALSE(list.isChange) << c.worn;
    }
}

TEST_F(Menus, TheCloseMarkHidesTheBoxTwoLevelsAboveIt) {
    LoadMenu();
    engine::GameObject& box = engine::GameObject::Create("Box");
    engine::GameObject& card = engine::GameObject::Create("Card", &box.transform());
    engine::GameObject& mark = engine::GameObject::Create("Close", &card.transform());
    // Built from bare objects to pin down the level: the mark's parent is the card and the card's
    // parent is the box. The box is switched off while the card keeps its own active flag, so
    // showing the box again brings the card back with it.
    mark.AddComponent<meta::HideSkinUI>().OnClick();
    EXPECT_FALSE(box.activeSelf());
    EXPECT_TRUE(card.activeSelf());
}

TEST_F(Menus, ALockedSkinOpensItsDetailViewWhichHoldsTheTowerAndGivesItBack) {
    LoadMenu();
    OpenSkins();
    Tap("skin1");
    // The detail view parks the game in ADING, and closing it must restore WAITTING; left in
    // ADING, the tower would stay held.
    EXPECT_EQ(mc::stat, userstat::ADING);
    EXPECT_TRUE(Shown("SkinShow"));
    EXPECT_TRUE(UI::IsShown(ui().SKINSLIST[1]));
    EXPECT_FALSE(UI::IsShown(ui().SKINSLIST[0]));
    // The condition's number in its white span, no markers left.
    EXPECT_NE(ui().SKINSSHOWTEXT->text.find("<color=#ffffffff>"), std::string::npos);
    EXPECT_EQ(ui().SKINSSHOWTEXT->text.find("<<"), std::string::npos);
    Tap("SkinShowClose");
    EXPECT_EQ(mc::stat, userstat::WAITTING);
    EXPECT_FALSE(Shown("SkinShow"));
    // Closing the detail view leads back to the skin page and not all the way to the menu.
    EXPECT_TRUE(Shown("ShopClose"));
}

TEST_F(Menus, EachSkinCellShowsItsBallsPortraitPlainWhenNothingIsDrawn) {
    LoadMenu();
    OpenSkins();
    auto* skins = engine::GameObject::Find("SkinsList")->GetComponent<meta::SkinsListInfo>();
    // One skin from near the start and one from near the end, so an index that drifts along the
    // list would show.
    for (int skin : {2, 18}) {
        engine::Transform& icon = Cell(skin).icon->transform();
        // Asserted first, because GetChild(0) below needs the child to exist.
        ASSERT_EQ(icon.childCount(), 1) << skin;
        auto* picture = icon.GetChild(0)->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(picture->sprite.get(), nullptr) << skin;
        // The portraits sit one place further on in the icon list: skin 2 uses icons[3] and skin
        // 18 uses icons[19].
        EXPECT_EQ(picture->sprite.get(), ui().icons[size_t(skin) + 1].get()) << skin;
        // The expected colour is read from the skin's own material, so recolouring a skin does not
        // break this test. Pixel (3, 3) of the portrait then has to match it to within 0.01 per
        // channel.
        const engine::Color plain = skins->Skins[size_t(skin)]
                                        ->GetComponent<engine::MeshRenderer>()
                                        ->sharedMaterial()
                                        ->GetColor("_Color");
        const engine::Color shown = picture->sprite->GetPixel(3, 3);
        EXPECT_NEAR(shown.r, plain.r, 0.01f) << skin;
        EXPECT_NEAR(shown.g, plain.g, 0.01f) << skin;
        EXPECT_NEAR(shown.b, plain.b, 0.01f) << skin;
    }
    // A skin the table does not open yet shows the default picture, not its portrait.
    EXPECT_EQ(Cell(19).icon->transform().childCount(), 0);
}

TEST_F(Menus, TheSkinPageBuildsItsCellsOnceWhenItFirstOpens) {
    LoadMenu();
    ui().OpenSkinBox();
    // Holds the object and not its name. A Ref turns false once its object is destroyed, whereas a
    // second Find would also be satisfied by a rebuilt cell called skin1.
    const engine::Ref<engine::GameObject> first(engine::GameObject::Find("skin1"));
    ASSERT_TRUE(first);
    Frames(2);
    EXPECT_TRUE(first) << "the page's start built them again";
}

// UITestSkin changes the shown skin and leaves the key alone; UISetSkin saves as well. So after a
// reload trial skin 3 falls back to 0, while skin 4, owned through index 4 of the string, comes
// back.
TEST_F(Menus, TheSavedSkinShowsAfterAReloadAndATrialIsNotSaved) {
    PlayerPrefs::SetString("strSkin", "10001000000000000000");
    LoadMenu();
    Base::UITestSkin(3);
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", 0), 0);
    LoadGame();
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 0) << "the trial ended with the scene";
    Base::UISetSkin(4);
    LoadGame();
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 4);
    // The refused call must change neither the shown skin nor the saved choice, so both are
    // checked to be still 4.
    Base::UISetSkin(25);  // no such skin object
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 4);
    EXPECT_EQ(Base::currentSkin, 4);
}

TEST_F(Menus, ASavedSkinThatIsNoSkinWearsTheFirstWithItsMark) {
    PlayerPrefs::SetInt("currentSkin", 25);
    LoadMenu();
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 0);
    EXPECT_TRUE(log.Contains("saved currentSkin 25 is no skin; skin 0 is worn"));
    OpenSkins();
    // The mark follows the skin really worn, not the saved key: 25 has no cell, so going by the
    // key would leave the page without a mark.
    EXPECT_TRUE(UI::IsShown(Cell(0).choose));
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin"), 25) << "the saved key is left alone";
}

TEST_F(Menus, TheBatFormFollowsTheShownSkinNotTheTrialKey) {
    const struct {
        int worn;
        bool bat;
    } cases[] = {{0, false}, {7, true}};
    for (const auto& c : cases) {
        LoadMenu();
        // Opening the offer sets testedSkinStat to 1 in both cases, and it is then closed unused.
        // With the key equal, a bat form for skin 7 and none for skin 0 can come only from the
        // shown skin.
        ui().showSkinChance();
        EXPECT_EQ(PlayerPrefs::GetInt("testedSkinStat", 0), 1);
        ui().closeSkinChance();
        Base::UITestSkin(c.worn);
        ball().ToBatMan();
        // Batman is reached through its parent because it has to be found while hidden too, which
        // is what the skin 0 case expects.
        EXPECT_EQ(
            UI::IsShown(engine::Ref<engine::GameObject>(
                engine::GameObject::Find("SkinsList")->transform().Find("Batman")->gameObject())),
            c.bat)
            << "skin " << c.worn;
    }
}

// Showing the offer is what uses it up, not accepting it: testedSkinStat is 1 before either button
// is tapped. The refusing case goes first and proves that the offer does not return; the accepting
// case must stay last, because the code after the loop plays on in its scene.
TEST_F(Menus, TheBatSkinIsOfferedForOneLevelOnceAndOnlyItsConfirmWearsIt) {
    const struct {
        const char* button;
        bool worn;
    } cases[] = {{"SkinChanceClose", false}, {"SkinChanceTry", true}};
    for (const auto& c : cases) {
        // The previous case left the key at 1, which would suppress the offer in this one.
        PlayerPrefs::DeleteKey("testedSkinStat");
        PlayerPrefs::SetInt("currentLevel", 4);
        PlayerPrefs::SetInt("currentSpirit", 10);
        LoadMenu();
        OpenSkins();
        Tap("skin1");
        EXPECT_FALSE(Shown("SkinShowTry")) << "only the bat skin";
        Tap("SkinShowClose");
        Tap("skin7");
        ASSERT_TRUE(Shown("SkinShowTry")) << c.button;
        Tap("SkinShowTry");
        EXPECT_TRUE(UI::IsShown(ui().skinChanceBox));
        EXPECT_EQ(PlayerPrefs::GetInt("testedSkinStat"), 1);
        // The trial is tied to the level it was offered on, here 4, the saved currentLevel.
        EXPECT_EQ(PlayerPrefs::GetInt("testSkinLevel"), 4);
        Tap(c.button);
        EXPECT_FALSE(UI::IsShown(ui().skinChanceBox));
        EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, c.worn ? 7 : 0) << c.button;
        // Still 0 even when the trial is accepted, so the win at the end has the old skin to go
        // back to.
        EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", 0), 0) << c.button;
        if (!c.worn) {
            Tap("SkinShowClose");
            Tap("skin7");
            EXPECT_FALSE(Shown("SkinShowTry")) << "offered once";
            Tap("SkinShowClose");
            continue;
        }
        EXPECT_FALSE(Shown("SkinShow"));
        ball().ToBatMan();
        EXPECT_TRUE(ball().isBat) << "the bat form comes with the trial";
    }
    // Carries on with the trial accepted in the last case: skin 7 has to survive closing the page
    // and starting the level, then give way to skin 0 at the win.
    Tap("ShopClose");
    Tap("PlayBTN");
    ASSERT_TRUE(RunUntil([] { return mc::stat == userstat::PLAYING; }, 120));
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 7) << "worn for the level";
    FreezeBall();
    ASSERT_TRUE(WinToFinishScreen());
    EXPECT_EQ(meta::NowSkinIndex::Get().NowIndex, 0) << "the win ends the trial";
}

// An interval is 300 seconds and must be exceeded, not just reached: 301 seconds turn 2 into 3,
// while 300 leave 2 with the display at 00:00. A start in the future credits nothing and shows a
// full interval, and a count above the ceiling is kept and not cut down.
TEST_F(Menus, RegenerationCreditsWholeIntervalsSinceTheSavedStart) {
    const struct {
        int spirit;
        double secondsAgo;
        int after;
        const char* shown;
    } cases[] = {
        {2, 301, 3, "05:00"},  // one point; the next interval starts now
        {2, 300, 2, "00:00"},  // exactly one interval: not yet
        {2, -60, 2, "05:00"},  // a start in the future
        {35, 10, 35, "MAX"},   // above the ceiling
    };
    LoadMenu();
    for (const auto& c : cases) {
        // The timer reads the saved start every frame; the display settles on the next one.
        Base::currentSpirit = c.spirit;
        PlayerPrefs::SetInt("currentSpirit", c.spirit);
        // The sign is turned round here, so -60 seconds ago becomes a start one minute ahead.
        PlayerPrefs::SetString(
            "LastSpiritAddTime",
            data::ProfileEncoding::TimerStamp(engine::DateTime::Now().AddSeconds(-c.secondsAgo)));
        Frames(2);
        EXPECT_EQ(Base::currentSpirit, c.after) << c.secondsAgo;
        EXPECT_EQ(ui().spiritRemainTime->text, c.shown) << c.secondsAgo;
    }
}

// The start lies 200 seconds back, short of the 300 needed, so the load still sees 0. Advancing by
// 150 makes it 350 and one point falls due while the menu is running, which sets off the reload.
TEST_F(Menus, StaminaBackFromZeroReloadsTheLevelWithoutCharging) {
    PlayerPrefs::SetInt("currentSpirit", 0);
    // The point comes due only after the load, while the ball lies inactive.
    PlayerPrefs::SetString("LastSpiritAddTime", data::ProfileEncoding::TimerStamp(
                                                    engine::DateTime::Now().AddSeconds(-200)));
    LoadMenu();
    ASSERT_EQ(Base::currentSpirit, 0);
    ball().isActive = false;
    // Turns false when the ball's object is destroyed, which is how the reload is detected below.
    const engine::Ref<engine::GameObject> before(&ball().gameObject());
    log.Clear();
    engine::Clock::Advance(150);
    Frames(1);
    EXPECT_TRUE(log.Contains("OOOOOOOOOOOT"));
    Frames(30);  // the restart reloads after a fifth of a second
    EXPECT_FALSE(before) << "the scene was reloaded";
    // Still 1 after the reload: a restart that charged stamina would have taken the new point away
    // again.
    EXPECT_EQ(Base::currentSpirit, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit", -1), 1);
}

// The values are brought up to 0 where they are read, in the static as well as in the text. The
// tickets are checked after the hell box opens, and the stamina after the timer has had time to
// read the store again.
TEST_F(Menus, ANegativeSavedStaminaOrTicketCountShowsZero) {
    PlayerPrefs::SetInt("currentSpirit", -7);
    PlayerPrefs::SetInt("currentTickets", -7);
    PlayerPrefs::SetInt("currentLevel", 30);
    LoadMenu();
    Frames(2);  // the stamina timer reads the store while the count is low
    EXPECT_EQ(Base::currentSpirit, 0);
    EXPECT_EQ(ui().spiritCount->text, "0");
    ui().showHellModeBox();
    EXPECT_EQ(Base::currentTickets, 0);
    EXPECT_EQ(ui().hellTickets->text, "x0");
}

// The timer reads the start every frame, so a bad value left in place would be logged five times
// here. One entry shows that the replacement was saved and could be read back, and the unchanged 2
// shows that no stamina was granted for it.
TEST_F(Menus, AnUnreadableStartIsReplacedByNowOnce) {
    PlayerPrefs::SetInt("currentSpirit", 2);
    PlayerPrefs::SetString("LastSpiritAddTime", "yesterday");
    LoadMenu();
    Frames(5);
    EXPECT_EQ(log.Count("unreadable LastSpiritAddTime"), 1);
    EXPECT_TRUE(
        data::ProfileEncoding::ParseTimerStamp(PlayerPrefs::GetString("LastSpiritAddTime")));
    EXPECT_EQ(Base::currentSpirit, 2);
}

TEST_F(Menus, TopUpPacksAreFreeAndCloseThePanel) {
    LoadMenu();
    const int coins = Base::currentCoin;
    // The panel is not open yet, so the search has to include inactive objects.
    meta::TiliAddChild* panel = engine::FindObjectsOfType<meta::TiliAddChild>(true).front();
    panel->ShowType(int(data::BuyType::Coin));
    // A frame passes before the cells are looked up by name.
    Frames(1);
    const auto text = [](engine::Transform& at, const char* path) {
        return at.Find(path)->gameObject().GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(text(panel->transform(), "title"), "Coins");
    engine::Transform& pack = engine::GameObject::Find("pack1")->transform();
    EXPECT_EQ(text(pack, "text/Label"), "Take");
    EXPECT_EQ(text(pack, "count"), "x500");
    // Invokes the button's own handler, so the test does not depend on where the pack lies on the
    // screen.
    pack.Find("text")->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    // The amount must match the x500 on the label, both in the running count and in the store.
    EXPECT_EQ(Base::currentCoin, coins + 500);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", -1), coins + 500);
    Frames(1);
    EXPECT_FALSE(UI::IsShown(ui().ShopBox));
    EXPECT_TRUE(UI::IsShown(ui().mainScence));
}

// TitleFor is static, so no scene is loaded. The first argument is the type and the second the
// language, with 6 giving Chinese; a type without a title yields an empty text and not another
// type's words.
TEST(TopUpTitles, ChineseReadsThePanelsOwnWordsOthersTheirLanguage) {
    EXPECT_EQ(meta::TiliAddChild::TitleFor(0, 6), "体力");
    EXPECT_EQ(meta::TiliAddChild::TitleFor(2, 6), "复活币");
    EXPECT_EQ(meta::TiliAddChild::TitleFor(3, 6), "");
}

TEST_F(Menus, UnknownPackTypesGiveNoCells) {
    LoadMenu();
    meta::TiliAddChild* panel = engine::FindObjectsOfType<meta::TiliAddChild>(true).front();
    // No pack has type 7, so the panel must come up empty and log the count of 0, without a crash
    // and without cells.
    panel->ShowType(7);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("pack0"), nullptr);
    EXPECT_TRUE(log.Contains("type 7 has 0 packs"));
}

TEST_F(Menus, TheDayCellsAreRedrawnAfterTheDaysBonus) {
    // No bonus stamp is saved, so the load grants the fifth bonus and the count goes from 4 to 5.
    // The cells must follow the new count: day 5 is highlighted, day 4 is marked as received and
    // day 6 is covered. Drawn from the old count, they would all be one day behind.
    PlayerPrefs::SetInt("rewardsTimes", 4);
    LoadGame();
    Frames(1);
    EXPECT_EQ(Base::rewardsTimes, 5);
    engine::GameObject* card = engine::GameObject::Find("7day");
    ASSERT_NE(card, nullptr);
    // A cell has no number of its own; the day is the name of its parent.
    const auto cell = [&](int day) -> engine::Transform& {
        return *card->transform().Find("C/Days/" + std::to_string(day) + "/Cell");
    };
    EXPECT_TRUE(cell(5).Find("nice")->gameObject().activeSelf());
    EXPECT_FALSE(cell(5).Find("mengban")->gameObject().activeSelf());
    EXPECT_TRUE(cell(4).Find("picHasGot")->gameObject().activeSelf());
    EXPECT_TRUE(cell(6).Find("mengban")->gameObject().activeSelf());
    Tap("7dayClose");
    EXPECT_EQ(engine::GameObject::Find("7day"), nullptr);
}

// Three faults are made one after another on the same card: a parent name that is no number, a
// table that is too short, and a missing button. Each must be logged and the first two must leave
// the cell as it was; the saved bonus keys and stamina are compared at the end for all three.
TEST_F(Menus, ABrokenDayCellIsLoggedAndKeepsItsLookAndTheStore) {
    PlayerPrefs::SetInt("rewardsTimes", 2);
    LoadGame();
    Frames(1);
    engine::Transform& card = engine::GameObject::Find("7day")->transform();
    const auto cell = [&](const char* path) -> meta::Acitivity7DayInit& {
        return *card.Find(path)->gameObject().GetComponent<meta::Acitivity7DayInit>();
    };
    // Packs the cell's look into one string: a digit for each of the three marks, then the count
    // text. Highlighted, uncovered, not received and x1 reads 100x1, so one comparison covers all
    // four.
    const auto marks = [](meta::Acitivity7DayInit& c) {
        std::string shown;
        for (const char* mark : {"nice", "mengban", "picHasGot"})
            shown += c.transform().Find(mark)->gameObject().activeSelf() ? '1' : '0';
        return shown + c.transform().Find("count")->gameObject().GetComponent<engine::Text>()->text;
    };
    // Taken after the load has given its bonus, so a later difference can come only from the calls
    // to init.
    const std::string saved = PlayerPrefs::GetString("lastrewards");
    const int spirit = PlayerPrefs::GetInt("currentSpirit");

    meta::Acitivity7DayInit& third = cell("C/Days/3/Cell");
    const std::string thirdLook = marks(third);
    card.Find("C/Days/3")->gameObject().name = "three";
    third.init();
    EXPECT_TRUE(log.Contains("parent 'three' is not a day number"));
    EXPECT_EQ(marks(third), thirdLook);

    auto& table = *card.gameObject().GetComponent<data::Activity7dayConfig>();
    // Four rows remain, so day 5 is the first without one.
    table._7dayConfig.resize(4);
    meta::Acitivity7DayInit& fifth = cell("C/Days/5/Cell");
    const std::string fifthLook = marks(fifth);
    fifth.init();
    EXPECT_TRUE(log.Contains("day 5: no row for day 5"));
    EXPECT_EQ(marks(fifth), fifthLook);

    // Restores the full table, so that the missing button is the one fault left for the seventh
    // cell.
    table.LoadConfig();
    card.Find("C/button")->gameObject().name = "plate";
    Base::rewardsTimes = 9;
    cell("C/Days/7/Cell").init();
    EXPECT_TRUE(log.Contains("no 7day/C/button"));

    // The load raised 2 to 3, and 3 it must stay: the 9 was put into the static alone, and
    // redrawing a cell must not write it out.
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("lastrewards"), saved);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit"), spirit);
}

// The grant is measured from the store and compared with the cell's text, so table, bonus and
// display are checked against each other with no amounts written here.
TEST_F(Menus, EachShippedDayCellShowsWhatThatDaysBonusGrants) {
    const auto text = [](engine::Transform& cell, const char* name) {
        return cell.Find(name)->gameObject().GetComponent<engine::Text>()->text;
    };
    // Runs to 8 and not 7, to take in the repeating reward as well. With day - 1 bonuses saved and
    // a stamp from yesterday, the load gives exactly bonus number day.
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE("bonus " + std::to_string(day));
        PlayerPrefs::SetInt("rewardsTimes", day - 1);
        PlayerPrefs::SetString(
            "lastrewards", data::ProfileEncoding::LaunchStamp(engine::DateTime::Now().AddDays(-1)));
        PlayerPrefs::SetInt("currentSpirit", 100);  // above the ceiling: nothing regenerates
        PlayerPrefs::SetInt("revivemoney", 0);
        LoadGame();
        Frames(1);
        const int stamina = PlayerPrefs::GetInt("currentSpirit") - 100;
        const int tokens = PlayerPrefs::GetInt("revivemoney");
        // From the eighth day on, the seventh cell shows the repeating reward.
        engine::Transform* cell = engine::GameObject::Find("7day")->transform().Find(
            "C/Days/" + std::to_string(std::min(day, 7)) + "/Cell");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(*cell, "spirit"), "x" + std::to_string(stamina));
        // A day without tokens hides both the number and its picture, so the text is compared only
        // when there are tokens.
        EXPECT_EQ(cell->Find("count")->gameObject().activeSelf(), tokens > 0);
        EXPECT_EQ(cell->Find("Reward")->gameObject().activeSelf(), tokens > 0);
        if (tokens > 0) {
            EXPECT_EQ(text(*cell, "count"), "x" + std::to_string(tokens));
        }
    }
}

// The order shows in the first case: ten hours are 120 intervals, enough to fill the ceiling, and
// the bonus then adds 10 above it. With the bonus first, its 10 points would count towards the
// ceiling and the total would stop at max.
TEST_F(Menus, TheTimeAwayIsCreditedBeforeTheDailyBonus) {
    const int max = data::Config::Instance().vardata().getInt(data::Config::SpiritMax, "NULL");
    const struct {
        int spirit;
        double hoursAway;
        int after;
    } cases[] = {{0, 10, max + 10},         // the time away fills the ceiling, the bonus tops it
                 {0, 0, 10},                // nothing owed
                 {max + 5, 10, max + 15}};  // above the ceiling nothing regenerates
    for (const auto& c : cases) {
        // Clears the scene and the store, so no bonus, stamina or start time carries over into the
        // next case.
        engine::World::Get().Reset();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("rewardsTimes", 3);
        PlayerPrefs::SetString(
            "lastrewards", data::ProfileEncoding::LaunchStamp(engine::DateTime::Now().AddDays(-1)));
        PlayerPrefs::SetInt("currentSpirit", c.spirit);
        PlayerPrefs::SetString("LastSpiritAddTime",
                               UI::toString(engine::DateTime::Now().AddHours(-c.hoursAway)));
        LoadGame();
        Frames(1);
        EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit"), c.after)
            << c.spirit << " stamina, " << c.hoursAway << " h away";
    }
}

TEST_F(Menus, RegenerationGoesOnWhileTheGameIsClosed) {
    PlayerPrefs::SetInt("currentSpirit", 2);
    LoadMenu();
    EXPECT_EQ(Base::currentSpirit, 2);
    // The test saved no start, so this is the one the running menu wrote; the time away is counted
    // from it.
    const std::string start = PlayerPrefs::GetString("LastSpiritAddTime");
    // A new process: the world and the statics go, the store and the clock stay.
    engine::World::Get().Reset();
    Base::currentSpirit = 0;
    // 990 seconds hold three intervals of 300, with 90 left over, so 2 becomes 5. The static was
    // set to 0 above, so the 5 has to be built on the saved 2.
    engine::Clock::Advance(16 * 60 + 30);
    LoadMenu();
    EXPECT_EQ(Base::currentSpirit, 5);  // three whole intervals of 300 s
    EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit"), 5);
    // The start must move on with the credit, or the same three intervals would be paid again at
    // the next launch.
    EXPECT_NE(PlayerPrefs::GetString("LastSpiritAddTime"), start);
}

TEST_F(Menus, AFreshPlayerGetsTheCardTenStaminaAndThreeRevivesThenLevelOneStarts) {
    // A fail count left in the store must be back at 0 after a first launch, which is recognised
    // although this key exists.
    PlayerPrefs::SetInt("FailCount", 4);
    LoadGame();
    EXPECT_TRUE(engine::GameObject::Find("7day") != nullptr);
    EXPECT_EQ(Base::currentSpirit, 10);
    EXPECT_EQ(Base::currentReverseMoney, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsGot"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount"), 0);
    EXPECT_EQ(ui().spiritCount->text, "10");
    Tap("7dayClose");
    EXPECT_EQ(engine::GameObject::Find("7day"), nullptr);
    // The card has to be closed first, since it covers the menu. Play does not begin within the
    // tap, hence the wait for PLAYING.
    Tap("PlayBTN");
    ASSERT_TRUE(RunUntil([] { return game::mc::stat == game::userstat::PLAYING; }, 120));
    // Levels are stored from 0, so this is the level the player sees as 1.
    EXPECT_EQ(Base::currentLevel, 0);
    EXPECT_FALSE(meta::UI::IsShown(ui().mainScence));
    EXPECT_TRUE(meta::UI::IsShown(ui().gameScence));
}

// The saved level counts from 0, so 6 reads Level 7. The bonus count of 2 is raised during the
// load, so the highlighted cell is day 3 and not day 2.
TEST_F(Menus, TheMenuShowsTheSavedLevelAndTheDayOfTheBonus) {
    PlayerPrefs::SetInt("currentLevel", 6);
    PlayerPrefs::SetInt("rewardsTimes", 2);
    LoadGame();
    EXPECT_EQ(engine::GameObject::Find("MenuLevel")->GetComponent<engine::Text>()->text, "Level 7");
    engine::Transform* day = engine::GameObject::Find("7day")->transform().Find("C/Days/3/Cell");
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(day->Find("nice")->gameObject().activeSelf());
    EXPECT_EQ(day->Find("Text_has_get")->gameObject().GetComponent<engine::Text>()->text, "Day 3");
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 3);
}

// The level is read from the store in more than one place, and each has to raise -4 to 0. One that
// did not would undo the correction or show a negative number in the menu or beside the progress
// bar.
TEST_F(Menus, ANegativeSavedLevelShowsAndPlaysLevelOne) {
    PlayerPrefs::SetInt("currentLevel", -4);
    LoadGame();
    EXPECT_EQ(Base::currentLevel, 0) << "the colour scheme reads the store too";
    EXPECT_EQ(engine::GameObject::Find("MenuLevel")->GetComponent<engine::Text>()->text, "Level 1");
    EXPECT_EQ(ball().levelFrom->text, "1");
    EXPECT_EQ(ball().levelTo->text, "2");
}

TEST_F(Menus, TheBonusComesOncePerCalendarDay) {
    struct Case {
        double hoursLater;
        bool card;
        int spirit;
    };
    // At the ceiling, so regeneration over the hours between loads adds nothing.
    PlayerPrefs::SetInt("currentSpirit", 30);
    LoadGame();  // day 1: +10
    int spirit = 40;
    // The hours add up: 5, 17, 17.5 and 161.5 after the first load. Midnight must fall between
    // hours 5 and 17, which holds when the clock starts between 07:00 and 19:00. The date decides,
    // not 24 hours passed, and six days away still earn a single bonus, 50 to 60.
    for (const Case& c :
         {Case{5, false, 40}, Case{12, true, 50}, Case{0.5, false, 50}, Case{24 * 6, true, 60}}) {
        // Drops the world like a restart while the store and the clock carry on, so the saved
        // stamp decides about the bonus.
        engine::World::Get().Reset();
        engine::Clock::Advance(c.hoursLater * 3600);
        LoadGame();
        EXPECT_EQ(engine::GameObject::Find("7day") != nullptr, c.card) << c.hoursLater;
        EXPECT_EQ(Base::currentSpirit, c.spirit) << c.hoursLater;
        spirit = c.spirit;
    }
    EXPECT_EQ(Base::currentReverseMoney, 3) << "revive tokens only on the first day";
    // Three bonuses in all: the first load and the two cases that show the card.
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 3);
    EXPECT_EQ(spirit, 60);
}

// The second call must change neither the text nor the callback. If it replaced the callback
// alone, closing the box headed one would run the action meant for two.
TEST_F(Menus, AMessageBoxWhileOneIsOpenIsDroppedAndKeepsTheFirstCallback) {
    LoadGame();
    int first = 0, second = 0;
    ui().MessageBox("one", "", [&] { ++first; });
    ui().MessageBox("two", "", [&] { ++second; });
    EXPECT_EQ(ui().messageText->text, "one");
    ui().CloseMessageBox(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(meta::UI::IsShown(ui().messagebox));
}

TEST_F(Menus, AQuestionIgnoresTheBackgroundAndItsIconFollowsTheId) {
    LoadGame();
    struct Case {
        int iconid;
        bool shown;
        size_t sprite;
    };
    // An id of -1 hides the icon, 3 picks icons[3], and 400, beyond the list, falls back to
    // icons[0] without reading past the end.
    for (const Case& c : {Case{-1, false, 0}, Case{3, true, 3}, Case{400, true, 0}}) {
        int yes = 0;
        ui().MessageBoxYes_No(
            "sure?", "", [&] { ++yes; }, nullptr, c.iconid);
        EXPECT_EQ(ui().messageICON->gameObject().activeSelf(), c.shown) << c.iconid;
        if (c.shown) {
            EXPECT_EQ(ui().messageICON->sprite.get(), ui().icons[c.sprite].get()) << c.iconid;
        }
        // The argument tells who is closing: 1 is the background, which a question ignores, and 0
        // closes it for real.
        ui().CloseMessageBox(1);
        EXPECT_TRUE(meta::UI::IsShown(ui().messagebox)) << "the background cannot dismiss it";
        // The button runs its callback once and leaves the box open, so a caller has to close it
        // with CloseMessageBox(0) itself.
        Tap("messageYes");
        EXPECT_EQ(yes, 1);
        EXPECT_TRUE(meta::UI::IsShown(ui().messagebox)) << "the buttons leave closing to us";
        ui().CloseMessageBox(0);
        EXPECT_FALSE(meta::UI::IsShown(ui().messagebox));
    }
}

TEST_F(Menus, TheProgressBarFillsWithThePlatformsPassed) {
    LoadGame();
    // Platforms count from 0, so with two of them index 1 is the last one and the bar must be
    // exactly full and wear the end colour.
    base().platforms.resize(2);
    ball().currentPlayformId = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(ball().progression->fillAmount, 1.0f);
    EXPECT_EQ(ball().progression->color, ui().colorEnd);
}

// Both components sit on the colorScheme object. They are looked up at each call, because a new
// load replaces the scene, so a scene must be loaded before either is used.
class Themes : public GameTest {
protected:
    meta::ChangeThemes& chooser() {
        return *engine::GameObject::Find("colorScheme")->GetComponent<meta::ChangeThemes>();
    }
    meta::colorManager& colours() {
        return *engine::GameObject::Find("colorScheme")->GetComponent<meta::colorManager>();
    }
};

TEST_F(Themes, TheRowPicksTheThemeAndItsGlassBreak) {
    LoadGame();
    struct Case {
        int index, theme, glass;
    };
    // Indexes past the themes wrap round: 16 gives theme 1 and 30 gives theme 0, which fits a
    // cycle of 15, while 7 and 12 stand for themselves. The glass value belongs to the theme
    // picked and is passed on to the ball.
    for (const Case& c : {Case{16, 1, 1}, Case{30, 0, 2}, Case{7, 7, 0}, Case{12, 12, 2}}) {
        chooser().change(0, c.index);
        EXPECT_EQ(meta::ChangeThemes::m_chooseTheme(), chooser().m_Themes[size_t(c.theme)].get())
            << c.index;
        EXPECT_EQ(ball().isGlass, c.glass) << c.index;
    }
    // A first argument of 1 selects the boss theme, where index 3 would otherwise have picked from
    // the ordinary list.
    chooser().change(1, 3);
    EXPECT_EQ(meta::ChangeThemes::m_chooseTheme(), chooser().m_BossTheme.get());
}

TEST_F(Themes, TransparentBlackThemeLightFallsBackToTheBaseLight) {
    LoadGame();
    meta::Theme& theme = *chooser().m_Themes[5];
    // All four channels at zero stand for a light that was not set, so the base light is used. The
    // light is applied inside change, so it has to be called again after the theme is edited
    // below.
    theme.m_ThemeLight = {0, 0, 0, 0};
    chooser().change(0, 5);
    EXPECT_EQ(engine::RenderSettings::ambientLight, theme.m_baseLight);
    theme.m_ThemeLight = {0.1f, 0.2f, 0.3f, 1};
    chooser().change(0, 5);
    EXPECT_EQ(engine::RenderSettings::ambientLight, theme.m_ThemeLight);
}

TEST_F(Themes, TheSchemeComesFromTheColourColumnOrTheLevelAndHellUsesSchemeZero) {
    const std::string header =
        "id,manual,type,color,boost,degree1,degree2,degree3,degree4,degree5,degree6,degree7,"
        "degree8,degree9,degree10\n";
    std::string rows = header;
    // Fourteen plain rows that differ only in the colour column: 0 everywhere except 4 in row 14.
    // Level 13, counted from 0, reads row 14 and takes scheme 4; level 12 reads row 13, finds 0
    // and gets its scheme, 2, from the level.
    for (int r = 1; r <= 14; ++r)
        rows += std::to_string(r) + ",,0," + (r == 14 ? "4" : "0") + ",0#0#0,5,0,0,0,0,0,0,0,0,0\n";
    struct Case {
        int level, mode, scheme;
    };
    for (const Case& c : {Case{12, 0, 2}, Case{13, 0, 4}, Case{7, 1, 0}}) {
        SwapTable(data::Config::Instance().basedata(), rows);
        PlayerPrefs::SetInt("currentLevel", c.level);
        // Set for each case before the load, because the mode is static and the scheme is chosen
        // while loading. Mode 1 must give scheme 0 whatever the level.
        Base::GameMode = c.mode;
        LoadGame();
        EXPECT_EQ(colours().color, c.scheme) << c.level;
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

}  // namespace
}  // namespace spindrop::test
