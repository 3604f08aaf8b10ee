// The hell box: its level gate, the ticket count and ticket video, the stage list with each
// stage's best percent, and a tapped stage starting through the tap-to-start rig.
#include <gtest/gtest.h>

#include "data/config.h"
#include "data/profile_encoding.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "game/localized.h"
#include "meta/hell_stage.h"
#include "support/game_fixture.h"
#include "support/scripted_ads.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using meta::UI;

// Each test writes its saved values first and only then calls Menu(), so the game loads with them
// already in place. Taps go through the real buttons, and results are read from the UI objects and
// from PlayerPrefs.
class HellBox : public GameTest {
protected:
    // The menu at `level` (the number shown), the day's bonus taken.
    void Menu(int level) {
        // These keys must be written before LoadGame().
        PlayerPrefs::SetString("lastrewards",
                               data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
        PlayerPrefs::SetInt("rewardsTimes", 1);
        // The saved level counts from zero, so Menu(20) stores 19.
        PlayerPrefs::SetInt("currentLevel", level - 1);
        LoadGame();
        Frames(1);
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Null when no such object exists and also when it has no StageCell, so a null result can
    // stand for "no such stage".
    static meta::StageCell* Cell(int k) {
        engine::GameObject* cell = engine::GameObject::Find("stage" + std::to_string(k));
        return cell ? cell->GetComponent<meta::StageCell>() : nullptr;
    }
};

TEST_F(HellBox, ItOpensFromLevelTwentyWithTheTicketCount) {
    struct Case {
        int level;
        bool opens;
    };
    // The two levels sit on either side of the gate. Menu() runs again for the second case, which
    // also expects the message box of the first to be gone.
    for (const Case& c : {Case{19, false}, Case{20, true}}) {
        Menu(c.level);
        Tap("HellStageBTN");
        EXPECT_EQ(UI::IsShown(ui().hellModeBox), c.opens) << c.level;
        EXPECT_EQ(UI::IsShown(ui().messagebox), !c.opens) << c.level;
        if (!c.opens) {
            EXPECT_EQ(ui().messageText->text, game::Localized("HELLSTAGELIMIT"));
        }
    }
    EXPECT_EQ(ui().hellTickets->text, "x3") << "a fresh profile";
    // Showing the box does not save anything: the three tickets are a default, and the key stays
    // absent until a count is stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("currentTickets"));
    Tap("HellClose");
    EXPECT_FALSE(UI::IsShown(ui().hellModeBox));
}

TEST_F(HellBox, EveryStageHasACellWithItsNameDescriptionAndBestPercent) {
    Base::setHellData(3, 100);
    Base::setHellData(20, 55);  // no stage 20: ignored
    Menu(20);
    Tap("HellStageBTN");
    Frames(1);
    data::CSV& hell = data::Config::Instance().helldata();
    ASSERT_EQ(hell.length, 12);
    for (int k = 1; k <= hell.length; ++k) {
        meta::StageCell* cell = Cell(k);
        ASSERT_NE(cell, nullptr) << k;
        EXPECT_EQ(cell->id, k);
        EXPECT_EQ(cell->name->text, game::Localized(hell.getString(k, "name")));
        EXPECT_EQ(cell->desc->text, game::Localized(hell.getString(k, "desc")));
        // Only stage 3 has a saved result; a stage never played shows 0%, not a blank.
        EXPECT_EQ(cell->rate->text, k == 3 ? "100%" : "0%") << k;
    }
    EXPECT_EQ(Cell(13), nullptr);
    // The list holds twenty entries, indexed by stage from 0, so stage 3 is the fourth. Index 20
    // would fall past the end, and the 55 is found nowhere.
    EXPECT_EQ(PlayerPrefs::GetString("strHellData"), "0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// A table whose cells are plain words, not keys, still reads: they show as stored.
TEST_F(HellBox, ANameThatIsNoKeyShowsAsStored) {
    // The one row mixes both kinds of cell: the name is a plain word, the description a key. The
    // table is swapped before the box opens, so stage1 is built from this row.
    SwapTable(data::Config::Instance().helldata(),
              "id,manual,type,color,boost,degree1,degree2,degree3,degree4,degree5,degree6,"
              "degree7,degree8,degree9,degree10,name,desc\n"
              "1,1:0:0#1:1:10#1:2:20,0,3,0#0#0,0,0,0,0,0,0,0,0,0,0,Ember Gate,HELL_2_DESC\n");
    Menu(20);
    Tap("HellStageBTN");
    Frames(1);
    meta::StageCell* cell = Cell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name->text, "Ember Gate");
    EXPECT_EQ(cell->desc->text, game::Localized("HELL_2_DESC"));
    // Guards the line above: an unknown key comes back unchanged, so without this check a missing
    // translation would pass.
    EXPECT_NE(cell->desc->text, "HELL_2_DESC");
}

TEST_F(HellBox, AStageCellSpendsATicketAndStartsItsStage) {
    Menu(20);
    Tap("HellStageBTN");
    Frames(1);
    Tap("stage2");
    EXPECT_EQ(Base::GameMode, 2);
    // The default of 3 less the one spent; this is where the count is first saved.
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat"), 1);
    EXPECT_FALSE(UI::IsShown(ui().hellModeBox));
    EXPECT_FALSE(UI::IsShown(ui().clickProtection));
}

TEST_F(HellBox, WithoutTicketsAStageRefusesAndACellWithoutAStageDoesNothing) {
    // A stored 0 differs from a missing key, which would count as three tickets.
    PlayerPrefs::SetInt("currentTickets", 0);
    Menu(20);
    Tap("HellStageBTN");
    EXPECT_EQ(ui().hellTickets->text, "x0");
    Frames(1);
    Tap("stage1");
    EXPECT_EQ(Base::GameMode, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 0);
    EXPECT_EQ(ui().messageText->text, game::Localized("NOTICKET"));
    EXPECT_TRUE(UI::IsShown(ui().hellModeBox)) << "the box stays for another choice";
    EXPECT_TRUE(UI::IsShown(ui().clickProtection));
    // The refusal must be closed here, or the last check for a hidden message box would see this
    // old one.
    ui().CloseMessageBox(0);
    meta::StageCell* cell = Cell(1);
    // Stage rows count from 1, so 0 stands for a cell without a stage. The tickets are still 0, so
    // a click treated as a real stage would bring up NOTICKET again.
    cell->id = 0;
    engine::GameObject::Find("HellStage")->GetComponent<meta::HellStage>()->onClickCell(cell);
    EXPECT_FALSE(UI::IsShown(ui().messagebox));
    EXPECT_EQ(Base::GameMode, 0);
}

TEST_F(HellBox, TheTicketVideoAddsOneTicketOrSaysNoVideoIsReady) {
    Menu(20);
    ScriptedAds& ads = ScriptedAds::Register();
    Tap("HellStageBTN");
    Tap("TicketVideoBTN");
    // No video is ready until videoReady is set below, so the first tap can only give the message.
    EXPECT_EQ(ui().messageText->text, game::Localized("ADNOTREADY"));
    ui().CloseMessageBox(0);
    ads.videoReady = true;
    Tap("TicketVideoBTN");
    ASSERT_EQ(ads.videos.size(), 1u);
    ads.Finish(true);
    Frames(2);
    // Three by default plus one for the finished video; the saved count and the label must agree.
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 4);
    EXPECT_EQ(ui().hellTickets->text, "x4");
}

TEST_F(HellBox, AReopenedBoxFindsOnlyItsNewStageCells) {
    Menu(20);
    Tap("HellStageBTN");
    // No frame runs between closing and reopening, so cells of the first opening may still be
    // waiting to be destroyed. A search that counted them too would find more cells than the table
    // has stages.
    ui().closeHellModeBox();
    ui().showHellModeBox();  // in one frame, as a second tap on the menu does
    const int stages = data::Config::Instance().helldata().length;
    EXPECT_EQ(int(engine::FindObjectsOfType<meta::StageCell>(false).size()), stages);
    // The Ref turns false once its object is destroyed. Holding it across the next frame tells a
    // new cell from an old one of the same name.
    const engine::Ref<engine::GameObject> found(engine::GameObject::Find("stage1"));
    ASSERT_TRUE(found);
    Frames(1);
    EXPECT_TRUE(found) << "the search hit a cell on its way out";
}

}  // namespace
}  // namespace spindrop::test
