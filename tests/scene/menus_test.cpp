// The menus play needs: the daily bonus card, the message boxes, the progress bar, and
// the theme and colour-scheme choice.
#include <gtest/gtest.h>

#include "data/config.h"
#include "engine/core/player_prefs.h"
#include "engine/render/light.h"
#include "meta/change_themes.h"
#include "meta/color_manager.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;

class Menus : public GameTest {};

TEST_F(Menus, AFreshPlayerGetsTheCardTenStaminaAndThreeRevivesThenLevelOneStarts) {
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
    Tap("PlayBTN");
    ASSERT_TRUE(RunUntil([] { return game::mc::stat == game::userstat::PLAYING; }, 120));
    EXPECT_EQ(Base::currentLevel, 0);
    EXPECT_FALSE(meta::UI::IsShown(ui().mainScence));
    EXPECT_TRUE(meta::UI::IsShown(ui().gameScence));
}

TEST_F(Menus, TheMenuShowsTheSavedLevelAndTheDayOfTheBonus) {
    PlayerPrefs::SetInt("currentLevel", 6);
    PlayerPrefs::SetInt("rewardsTimes", 2);
    LoadGame();
    EXPECT_EQ(engine::GameObject::Find("MenuLevel")->GetComponent<engine::Text>()->text, "Level 7");
    engine::Transform* day = engine::GameObject::Find("7day")->transform().Find("C/Day");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->gameObject().GetComponent<engine::Text>()->text, "Day 3");
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 3);
}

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
    LoadGame();  // day 1: 10
    int spirit = 10;
    for (const Case& c :
         {Case{5, false, 10}, Case{12, true, 20}, Case{0.5, false, 20}, Case{24 * 6, true, 30}}) {
        engine::World::Get().Reset();
        engine::Clock::Advance(c.hoursLater * 3600);
        LoadGame();
        EXPECT_EQ(engine::GameObject::Find("7day") != nullptr, c.card) << c.hoursLater;
        EXPECT_EQ(Base::currentSpirit, c.spirit) << c.hoursLater;
        spirit = c.spirit;
    }
    EXPECT_EQ(Base::currentReverseMoney, 3) << "revive tokens only on the first day";
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 3);
    EXPECT_EQ(spirit, 30);
}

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
    for (const Case& c : {Case{-1, false, 0}, Case{3, true, 3}, Case{400, true, 0}}) {
        int yes = 0;
        ui().MessageBoxYes_No(
            "sure?", "", [&] { ++yes; }, nullptr, c.iconid);
        EXPECT_EQ(ui().messageICON->gameObject().activeSelf(), c.shown) << c.iconid;
        if (c.shown) {
            EXPECT_EQ(ui().messageICON->sprite.get(), ui().icons[c.sprite].get()) << c.iconid;
        }
        ui().CloseMessageBox(1);
        EXPECT_TRUE(meta::UI::IsShown(ui().messagebox)) << "the background cannot dismiss it";
        Tap("messageYes");
        EXPECT_EQ(yes, 1);
        EXPECT_TRUE(meta::UI::IsShown(ui().messagebox)) << "the buttons leave closing to us";
        ui().CloseMessageBox(0);
        EXPECT_FALSE(meta::UI::IsShown(ui().messagebox));
    }
}

TEST_F(Menus, TheProgressBarFillsWithThePlatformsPassed) {
    LoadGame();
    base().platforms.resize(2);
    ball().currentPlayformId = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(ball().progression->fillAmount, 1.0f);
    EXPECT_EQ(ball().progression->color, ui().colorEnd);
}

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
    for (const Case& c : {Case{16, 1, 1}, Case{30, 0, 2}, Case{7, 7, 0}, Case{12, 12, 2}}) {
        chooser().change(0, c.index);
        EXPECT_EQ(meta::ChangeThemes::m_chooseTheme(), chooser().m_Themes[size_t(c.theme)].get())
            << c.index;
        EXPECT_EQ(ball().isGlass, c.glass) << c.index;
    }
    chooser().change(1, 3);
    EXPECT_EQ(meta::ChangeThemes::m_chooseTheme(), chooser().m_BossTheme.get());
}

TEST_F(Themes, TransparentBlackThemeLightFallsBackToTheBaseLight) {
    LoadGame();
    meta::Theme& theme = *chooser().m_Themes[5];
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
    for (int r = 1; r <= 14; ++r)
        rows += std::to_string(r) + ",,0," + (r == 14 ? "4" : "0") + ",0#0#0,5,0,0,0,0,0,0,0,0,0\n";
    struct Case {
        int level, mode, scheme;
    };
    for (const Case& c : {Case{12, 0, 2}, Case{13, 0, 4}, Case{7, 1, 0}}) {
        SwapTable(data::Config::Instance().basedata(), rows);
        PlayerPrefs::SetInt("currentLevel", c.level);
        Base::GameMode = c.mode;
        LoadGame();
        EXPECT_EQ(colours().color, c.scheme) << c.level;
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

}  // namespace
}  // namespace spindrop::test
