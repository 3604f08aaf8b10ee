// What one cell of the seven-day panel shows, from the rewarded-day count and the
// seven-day table. Pure: the cell component applies the result to its children.
#pragma once

#include <string>
#include <vector>

#include "data/gift_item.h"

namespace meta {

struct DayCellLook {
    bool drawn = false;  // false: the cell keeps its designed look
    int revive = 0;      // the "count" text: "x" + revive
    int stamina = 0;
    std::string labelKey;  // "7_DAY" or "X_DAY", its "XXX" replaced by the day
    bool nice = false;     // today's highlight
    bool mask = false;
    bool got = false;     // collected mark
    bool loop = false;    // the repeating reward of the second week on, on day 7
    std::string problem;  // set when the table lacks a row the cell needs
};

// `rewardsTimes` is the count of daily bonuses collected, `day` the cell's day number.
DayCellLook DayCellLookFor(int rewardsTimes, int day, const std::vector<data::GiftItem>& table);

// Reads a cell's parent name as its day number; false when it is not a whole number.
bool ParseDayNumber(const std::string& name, int& day);

}  // namespace meta
