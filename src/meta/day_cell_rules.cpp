/*
 * Works out a day cell's look from the collected count and the table, without touching any object.
 * The ordinary state is set first, and the repeating reward then overrides it on day 7.
 */
#include "meta/day_cell_rules.h"

#include <charconv>

namespace meta {
namespace {

constexpr int kDays = 7;
constexpr size_t kRepeatingRow = 7;  // the entry after the seven days

int CountOf(const data::GiftItem& item, data::GiftItemType type) {
    const auto it = item._typecounts.find(type);
    return it == item._typecounts.end() ? 0 : it->second;
}

}  // namespace

bool ParseDayNumber(const std::string& name, int& day) {
    const char* end = name.data() + name.size();
    // Leading spaces and a plus sign are refused, and the end test refuses "3a". In that last case
    // `day` already holds 3, so it counts only when the result is true.
    const auto result = std::from_chars(name.data(), end, day);
    return result.ec == std::errc() && result.ptr == end;
}

DayCellLook DayCellLookFor(int rewardsTimes, int day, const std::vector<data::GiftItem>& table) {
    DayCellLook look;
    if (day < 1 || day > kDays)
        return look;
    if (size_t(day - 1) >= table.size()) {
        look.problem = "no row for day " + std::to_string(day);
        return look;
    }
    look.drawn = true;
    const data::GiftItem& entry = table[size_t(day - 1)];
    look.revive = CountOf(entry, data::GiftItemType::Revive);
    look.stamina = CountOf(entry, data::GiftItemType::Spirit);
    look.labelKey = day == kDays ? "7_DAY" : "X_DAY";
    // With a count of 3, days 1 and 2 are masked and collected, day 3 is highlighted, and days 4
    // to 7 are only masked.
    if (day >= rewardsTimes) {
        look.nice = day == rewardsTimes;
        look.mask = !look.nice;
    } else {
        look.mask = true;
        look.got = true;
    }
    if (rewardsTimes >= 8 && day == kDays) {
        if (table.size() <= kRepeatingRow) {
            look.problem = "no row for the repeating reward";
            return look;
        }
        look.nice = true;
        look.mask = false;
        look.got = false;
        look.loop = true;
        look.stamina = CountOf(table[kRepeatingRow], data::GiftItemType::Spirit);
    }
    return look;
}

}  // namespace meta
