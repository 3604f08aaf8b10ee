/*
 * Checks how a skin cell looks, given its table row and the player's progress. SkinCellLookFor
 * first has to settle whether the cell is open, a placeholder or owned; a locked cell then shows
 * one unlock condition with its count, goal and bar. Each test starts from Fresh and changes only
 * the progress it needs, so the cases share no state.
 */
#include "meta/skin_cell_rules.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

// A new player's progress: skin 0 is owned, the other nineteen are not.
SkinProgress Fresh() {
    SkinProgress p;
    p.strSkin = "10000000000000000000";
    return p;
}

TEST(SkinCellRulesTest, LockedCellsShowTheirLastConditionWithTheBarAtLeastATenth) {
    SkinProgress progress = Fresh();
    progress.currentLevel = 0;
    // Two of the eight materials for skin 3 give a fill of 2 / 8 = 0.25. The other rows stand at
    // 0, and their bars are lifted to 0.1 so that they stay visible.
    progress.skinMaterial[3] = 2;
    const struct {
        SkinRow row;
        SkinCondition type;
        int now, need;
        float fill;
        const char* shortKey;
        const char* amount;
        bool bar, desc;
    } cases[] = {
        {{.skinid = 1, .open = 1, .level = 30},
         SkinCondition::Level,
         0,
         30,
         0.1f,
         "GETBYLEVELS",
         "30",
         true,
         false},
        // Both level and material: the material condition, applied later, wins.
        {{.skinid = 3, .open = 1, .level = 30, .material = 8},
         SkinCondition::Materials,
         2,
         8,
         0.25f,
         "GETBYMATERIALS",
         "8",
         true,
         false},
        {{.skinid = 4, .open = 1, .dig = 50},
         SkinCondition::Depth,
         0,
         50,
         0.1f,
         "GETBYDEEPTHS",
         "50",
         true,
         false},
        {{.skinid = 5, .open = 1, .days = 3},
         SkinCondition::LoginDays,
         0,
         3,
         0.1f,
         "GETBYDAYSS",
         "3",
         true,
         false},
    };
    for (const auto& c : cases) {
        const SkinCellLook look = SkinCellLookFor(c.row, progress);
        EXPECT_FALSE(look.active) << c.row.skinid;
        EXPECT_EQ(look.type, c.type) << c.row.skinid;
        EXPECT_EQ(look.now, c.now) << c.row.skinid;
        EXPECT_EQ(look.need, c.need) << c.row.skinid;
        EXPECT_FLOAT_EQ(look.fill, c.fill) << c.row.skinid;
        EXPECT_EQ(look.descKey, c.shortKey) << c.row.skinid;
        EXPECT_EQ(look.amount, c.amount) << c.row.skinid;
        EXPECT_EQ(look.showBar, c.bar) << c.row.skinid;
        // The long description stays hidden for these four conditions; the spending condition
        // shows it.
        EXPECT_EQ(look.showDesc, c.desc) << c.row.skinid;
    }
}

TEST(SkinCellRulesTest, SpendingUnlocksOnceTheTotalReachesThePrice) {
    // The count drops the fraction but the fill does not: 5.5 of 10 shows 5 with a fill of 0.55.
    // At exactly 10 the skin is unlocked and the bar still shows; at 12 the bar is gone, and the
    // fill of 1.2 is not cut to 1.
    const struct {
        float spent;
        bool active, bar;
        int now;
        float fill;
    } cases[] = {
        {0, false, true, 0, 0.1f},
        {5.5f, false, true, 5, 0.55f},
        {10, true, true, 10, 1},
        {12, true, false, 12, 1.2f},
    };
    for (const auto& c : cases) {
        SkinProgress progress = Fresh();
        progress.spendedMoney = c.spent;
        const SkinCellLook look = SkinCellLookFor({.skinid = 9, .open = 1, .cash = 10}, progress);
        EXPECT_EQ(look.active, c.active) << c.spent;
        EXPECT_EQ(look.showBar, c.bar) << c.spent;
        EXPECT_TRUE(look.showDesc) << c.spent;
        EXPECT_EQ(look.now, c.now) << c.spent;
        EXPECT_EQ(look.need, 10) << c.spent;
        EXPECT_FLOAT_EQ(look.fill, c.fill) << c.spent;
        EXPECT_EQ(look.amount, "10");
    }
    SkinProgress progress = Fresh();
    // A price with a fraction keeps it in the text, while a whole price is written without a
    // decimal point.
    EXPECT_EQ(SkinCellLookFor({.skinid = 9, .open = 1, .cash = 5.5f}, progress).amount, "5.5");
}

TEST(SkinCellRulesTest, OwnedWornPlaceholderAndUnopenedCells) {
    SkinProgress progress = Fresh();
    progress.strSkin = "11000000000000000000";
    progress.currentSkin = 1;

    const SkinCellLook worn = SkinCellLookFor({.skinid = 1, .open = 1, .level = 5}, progress);
    EXPECT_TRUE(worn.active);
    EXPECT_TRUE(worn.clearDesc);
    EXPECT_TRUE(worn.hideNotGet);
    EXPECT_TRUE(worn.showChoose);
    // An owned skin reports no condition, although its row asks for level 5.
    EXPECT_EQ(worn.type, SkinCondition::None);

    const SkinCellLook owned = SkinCellLookFor({.skinid = 0, .open = 1}, progress);
    EXPECT_TRUE(owned.active);
    // The choose mark belongs to the worn skin alone; owning skin 0 is not enough.
    EXPECT_FALSE(owned.showChoose);

    // An id of -1 marks a placeholder even though the row is open, and it must not be used as an
    // index into strSkin.
    const SkinCellLook placeholder = SkinCellLookFor({.skinid = -1, .open = 1}, progress);
    EXPECT_TRUE(placeholder.placeholder);
    EXPECT_TRUE(placeholder.defaultIcon);
    EXPECT_FALSE(placeholder.active);
    EXPECT_EQ(placeholder.type, SkinCondition::None);

    // With open = 0 the level condition is not shown; the cell has its text cleared and the
    // default icon.
    const SkinCellLook closed = SkinCellLookFor({.skinid = 6, .open = 0, .level = 3}, progress);
    EXPECT_FALSE(closed.open);
    EXPECT_TRUE(closed.notOpen);
    EXPECT_TRUE(closed.clearDesc);
    EXPECT_TRUE(closed.defaultIcon);
    EXPECT_FALSE(closed.showChoose);
}

TEST(SkinCellRulesTest, IdsOutsideTheOwnedListReadAsNotOwned) {
    SkinProgress progress = Fresh();
    // The string has one character, so id 25 lies far past its end. It must read as not owned with
    // a count of 0, and the bar keeps its minimum of 0.1.
    progress.strSkin = "1";
    const SkinCellLook look = SkinCellLookFor({.skinid = 25, .open = 1, .material = 4}, progress);
    EXPECT_FALSE(look.active);
    EXPECT_EQ(look.now, 0);
    EXPECT_FLOAT_EQ(look.fill, 0.1f);
}

}  // namespace
}  // namespace meta
