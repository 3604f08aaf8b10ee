/*
 * Checks how a login reward cell looks for a given count of collected rewards. DayCellLookFor
 * takes that count, the cell's day and the reward table, and returns flags, amounts and a label
 * key without touching any UI object. Strip turns the flags of seven cells into one letter each,
 * so that a whole week compares as a string. ParseDayNumber is tested apart, as the step from a
 * name to a day.
 */
#include "meta/day_cell_rules.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

using data::GiftItem;
using data::GiftItemType;

// Days 1 … 7 give k tokens and 10 k stamina; the repeating row 5 stamina.
std::vector<GiftItem> Table(size_t rows = 8) {
    std::vector<GiftItem> table;
    for (size_t d = 1; d <= rows; ++d) {
        GiftItem item;
        const int k = int(d);
        item._typecounts = {{GiftItemType::Spirit, d == 8 ? 5 : 10 * k},
                            {GiftItemType::Revive, d == 8 ? 1 : k}};
        table.push_back(item);
    }
    return table;
}

// n: today's highlight, m: masked, g: collected under the mask, l: the repeating reward.
std::string Strip(int rewardsTimes) {
    std::string strip;
    for (int day = 1; day <= 7; ++day) {
        const DayCellLook look = DayCellLookFor(rewardsTimes, day, Table());
        // The order matters where flags occur together: a collected cell also lies under the mask,
        // so got must be asked before mask.
        strip += look.loop ? 'l' : look.nice ? 'n' : look.got ? 'g' : look.mask ? 'm' : '?';
    }
    return strip;
}

TEST(DayCellRulesTest, TheStripMarksCollectedTodayAndFutureDays) {
    // With 5 rewards, days 1 to 4 are collected, day 5 is highlighted and 6 and 7 lie ahead. From
    // 8 on, day 7 shows the repeating reward.
    const struct {
        int rewardsTimes;
        const char* strip;
    } cases[] = {
        {0, "mmmmmmm"}, {1, "nmmmmmm"}, {5, "ggggnmm"},
        {7, "ggggggn"}, {8, "ggggggl"}, {10, "ggggggl"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strip(c.rewardsTimes), c.strip) << c.rewardsTimes;
}

TEST(DayCellRulesTest, AmountsAndLabelsComeFromTheTable) {
    const DayCellLook day3 = DayCellLookFor(1, 3, Table());
    EXPECT_TRUE(day3.drawn);
    EXPECT_EQ(day3.revive, 3);
    EXPECT_EQ(day3.stamina, 30);
    EXPECT_EQ(day3.labelKey, "X_DAY");
    EXPECT_EQ(DayCellLookFor(1, 7, Table()).labelKey, "7_DAY");
    const DayCellLook loop = DayCellLookFor(9, 7, Table());
    EXPECT_EQ(loop.revive, 7);  // the count text keeps day 7's tokens
    // Stamina comes from the eighth row, while the token count above still comes from the seventh.
    EXPECT_EQ(loop.stamina, 5);
    // A row without items gives amounts of 0.
    GiftItem empty;
    EXPECT_EQ(DayCellLookFor(1, 1, {empty}).revive, 0);
}

TEST(DayCellRulesTest, CellsOutsideTheWeekOrWithoutARowKeepTheirDesign) {
    EXPECT_FALSE(DayCellLookFor(3, 0, Table()).drawn);
    EXPECT_FALSE(DayCellLookFor(3, 8, Table()).drawn);
    // A day outside 1 to 7 is skipped without a problem text; a missing table row does report one.
    EXPECT_TRUE(DayCellLookFor(3, 8, Table()).problem.empty());

    const DayCellLook missing = DayCellLookFor(3, 5, Table(4));
    EXPECT_FALSE(missing.drawn);
    EXPECT_FALSE(missing.problem.empty());

    // Without the repeating row, day 7 of the second week stays as collected.
    const DayCellLook noRepeat = DayCellLookFor(9, 7, Table(7));
    EXPECT_TRUE(noRepeat.drawn);
    EXPECT_FALSE(noRepeat.loop);
    EXPECT_TRUE(noRepeat.got);
    EXPECT_FALSE(noRepeat.problem.empty());
}

TEST(DayCellRulesTest, OnlyWholeNumbersAreDayNumbers) {
    // The whole name must be digits, so "3a" and " 3" fail. 12 passes, since the week's range is
    // not checked here.
    const struct {
        const char* name;
        bool ok;
        int day;
    } cases[] = {{"1", true, 1},  {"7", true, 7},   {"12", true, 12}, {"", false, 0},
                 {"C", false, 0}, {"3a", false, 0}, {" 3", false, 0}};
    for (const auto& c : cases) {
        int day = 0;
        EXPECT_EQ(ParseDayNumber(c.name, day), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(day, c.day) << c.name;
        }
    }
}

}  // namespace
}  // namespace meta
