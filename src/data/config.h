// The game's tables, each loaded from assets/Resources/ on first use and kept for the
// life of the process. A table that failed to load stays empty (every lookup 0 or "")
// and is not tried again. A cell that is not a number reads 0 (logged), so a damaged
// install still plays.
#pragma once

#include <memory>

#include "data/csv.h"

namespace data {

class Config {
public:
    static Config& Instance();

    CSV& vardata();           // "variable.csv": entries by row, value in column 1
    CSV& skindata();          // "skin.csv": one skin per row
    CSV& basedata();          // "GradeSet.csv": level row = (level mod 300) + 1
    CSV& rewardsdata();       // "RewardSet.csv": row chosen by the caller
    CSV& helldata();          // "GradeSetHell.csv": row = hell stage
    CSV& loginrewardsdata();  // "login_rewards.csv"
    CSV& pumpindata();        // "pumpin.csv": one pumpkin reward per row

    // Rows of the variable table, read as vardata().getInt(Config::<Entry>, "NULL").
    // Positional: the table carries its entries in exactly this order (row 3 unnamed).
    static constexpr int SpiritMax = 1;
    static constexpr int RespiritTime = 2;
    static constexpr int ADForSpirit = 4;
    static constexpr int SpiritTradeRate1 = 5;
    static constexpr int SpiritTradeRate2 = 6;
    static constexpr int SpiritTradeRate3 = 7;
    static constexpr int ADForRevive = 8;
    static constexpr int ReviveTradeRate1 = 9;
    static constexpr int ReviveTradeRate2 = 10;
    static constexpr int ReviveTradeRate3 = 11;
    static constexpr int EnterUseSpirit = 12;
    static constexpr int FinishGiveSpirit = 13;
    static constexpr int ADForSpiritMax = 14;
    static constexpr int ADForReviveMax = 15;
    static constexpr int ReviveConfirm = 16;
    static constexpr int DaySpirit = 17;
    static constexpr int ReviveRate = 18;
    static constexpr int ProtectLevel = 19;
    static constexpr int FailBlessCount = 20;
    static constexpr int PumpinBoxCount = 21;
    static constexpr int ShowNoadsCount = 22;
    static constexpr int SkinTestCount = 23;
    static constexpr int GiftStartLevel = 24;
    static constexpr int GiftShowTime = 25;
    static constexpr int ADForReviveLev = 26;

private:
    CSV& Table(std::unique_ptr<CSV>& slot, const char* file);

    std::unique_ptr<CSV> vardata_, skindata_, basedata_, rewardsdata_, helldata_, loginrewardsdata_,
        pumpindata_;
};

}  // namespace data
