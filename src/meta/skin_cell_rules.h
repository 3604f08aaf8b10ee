// What one cell of the skin list shows, worked out from its table row and the player's
// progress. Pure: the list page applies the result to the cell's objects.
#pragma once

#include <array>
#include <string>

namespace meta {

// A row of the skin table.
struct SkinRow {
    int skinid = 0;
    int open = 0;
    int level = 0;
    int dig = 0;
    int days = 0;
    int material = 0;
    float cash = 0;
    std::string name;  // localisation keys
    std::string desc;
};

// The profile values the conditions read.
struct SkinProgress {
    std::string strSkin;  // character k is "1" when skin k is owned
    int currentLevel = 0;
    int currentDepth = 0;
    int loginDays = 0;
    std::array<int, 20> skinMaterial{};
    float spendedMoney = 0;
    int currentSkin = 0;
};

// The condition a locked cell shows (the cell's `type`); None for an available skin.
enum class SkinCondition {
    None = -1,
    Level = 0,
    Depth = 1,
    LoginDays = 2,
    Spending = 3,
    Materials = 4
};

struct SkinCellLook {
    bool open = false;
    bool active = false;
    bool placeholder = false;  // skinid −1: the default picture and nothing else
    bool defaultIcon = false;  // the default picture instead of the skin's own
    SkinCondition type = SkinCondition::None;
    int now = 0;
    int need = 0;
    float fill = 0;
    bool showBar = false;
    bool showDesc = true;
    bool hideNotGet = false;  // hide the "not yet available" decorations
    // Localisation keys of the short and long condition texts, and what replaces "XXX".
    std::string descKey;
    std::string descbakKey;
    std::string amount;
    bool clearDesc = false;   // the short text is emptied
    bool notOpen = false;     // the name shows "NOTOPEN"
    bool showChoose = false;  // the worn-skin mark
};

SkinCellLook SkinCellLookFor(const SkinRow& row, const SkinProgress& progress);

// A decimal number as the skin texts write it: "10", "5.5".
std::string FormatAmount(float value);

}  // namespace meta
