/*
 * Turns a table row and the player's progress into a plain description of a cell, without touching
 * engine objects. Ownership is settled first, conditions are worked out only for skins not owned,
 * and the row's open flag is applied last so that it overrides the text.
 */
#include "meta/skin_cell_rules.h"

#include <algorithm>
#include <charconv>

namespace meta {
namespace {

constexpr float kMinimumFill = 0.1f;

// One counted condition (level, depth, login days, materials): the bar shows, the short
// text hides.
void Counted(SkinCellLook& look, SkinCondition type, const char* shortKey, const char* longKey,
             int now, int need) {
    look.type = type;
    look.descKey = shortKey;
    look.descbakKey = longKey;
    look.amount = std::to_string(need);
    look.now = now;
    look.need = need;
    // Callers pass only a need above 0, so the division is defined. The result is not capped: 3 of
    // 12 gives 0.25, 15 of 12 gives 1.25.
    look.fill = float(now) / float(need);
    look.showBar = true;
    look.showDesc = false;
}

void Spending(SkinCellLook& look, float cash, float spent) {
    look.type = SkinCondition::Spending;
    look.descKey = "GETBYCASHS";
    look.descbakKey = "GETBYCASH";
    look.amount = FormatAmount(cash);
    look.need = int(cash);
    look.now = int(spent);
    // Reaching the price makes the cell active even though strSkin does not mark the skin as
    // owned.
    look.active = spent >= cash;
    look.fill = spent / cash;
    look.showBar = spent <= cash;
    look.showDesc = true;
}

void ApplyConditions(SkinCellLook& look, const SkinRow& row, const SkinProgress& p) {
    // Each condition overwrites the one before, so the last positive column decides: a row with
    // both level and days set shows the login days.
    if (row.level > 0)
        Counted(look, SkinCondition::Level, "GETBYLEVELS", "GETBYLEVEL", p.currentLevel, row.level);
    if (row.dig > 0)
        Counted(look, SkinCondition::Depth, "GETBYDEEPTHS", "GETBYDEEPTH", p.currentDepth, row.dig);
    if (row.days > 0)
        Counted(look, SkinCondition::LoginDays, "GETBYDAYSS", "GETBYDAYS", p.loginDays, row.days);
    if (row.cash > 0)
        Spending(look, row.cash, p.spendedMoney);
    if (row.material > 0) {
        // A skin id outside the material array counts as 0 collected instead of reading past its
        // end.
        const bool known = row.skinid >= 0 && row.skinid < int(p.skinMaterial.size());
        Counted(look, SkinCondition::Materials, "GETBYMATERIALS", "GETBYMATERIAL",
                known ? p.skinMaterial[size_t(row.skinid)] : 0, row.material);
    }
    // Keeps a sliver of the bar visible: 0 of 12 shows 0.1. Rows without a condition keep a fill
    // of 0.
    if (look.type != SkinCondition::None)
        look.fill = std::max(look.fill, kMinimumFill);
}

}  // namespace

std::string FormatAmount(float value) {
    char text[32];
    // to_chars writes no terminating null, so the string's end comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

SkinCellLook SkinCellLookFor(const SkinRow& row, const SkinProgress& progress) {
    SkinCellLook look;
    look.open = row.open > 0;
    look.defaultIcon = row.skinid < 0 || row.open < 1;
    if (row.skinid == -1) {
        look.placeholder = true;
        look.hideNotGet = true;
        return look;
    }
    const auto id = size_t(row.skinid);
    // A negative id would become a huge size_t, so the sign is tested before id is used; an id
    // beyond strSkin counts as not owned.
    look.active = row.skinid >= 0 && id < progress.strSkin.size() && progress.strSkin[id] == '1';
    if (look.active) {
        look.clearDesc = true;
        look.hideNotGet = true;
    } else {
        ApplyConditions(look, row, progress);
    }
    // Runs after the conditions, so a closed row keeps its type and bar but loses the short text
    // and the worn mark.
    if (!look.open) {
        look.notOpen = true;
        look.clearDesc = true;
    } else {
        look.showChoose = row.skinid == progress.currentSkin;
    }
    return look;
}

}  // namespace meta
