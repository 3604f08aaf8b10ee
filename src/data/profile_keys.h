// Names of the keys the game saves in the preference store: no prefix, not enciphered.
// Types and defaults are noted per key; the encodings of the string values live in
// profile_encoding.h. Plain C strings, so they pass to PlayerPrefs as they are.
#pragma once

namespace data::ProfileKeys {

// Progress.
inline constexpr const char* currentLevel = "currentLevel";              // int, 0: zero-based level
inline constexpr const char* currentDepth = "currentDepth";              // int, 0
inline constexpr const char* bestScore = "bestScore";                    // int, 0
inline constexpr const char* currentObjectLevel = "currentObjectLevel";  // int, 0
inline constexpr const char* currency = "currency";            // int, 0: money for level objects
inline constexpr const char* sessionsCount = "sessionsCount";  // int, absent: in memory
inline constexpr const char* isFirstPlay = "isFirstPlay";      // int, present once done
// Bonus level owed after a tenth win: int, absent or -1 means none.
inline constexpr const char* pendingRewards = "pendingRewards";

// Wallet, written only through mc.setPrefs.
inline constexpr const char* currentSpirit = "currentSpirit";    // int, 0
inline constexpr const char* currentCoin = "currentCoin";        // int, 0
inline constexpr const char* currentCrown = "currentCrown";      // int, 0
inline constexpr const char* currentDiamond = "currentDiamond";  // int, 0
inline constexpr const char* revivemoney = "revivemoney";        // int, 0
inline constexpr const char* currentTickets = "currentTickets";  // int, 3
inline constexpr const char* NoAds = "NoAds";                    // int, 0
inline constexpr const char* inifiteSpirite = "inifiteSpirite";  // int, 0
inline constexpr const char* inifiteRevive = "inifiteRevive";    // int, 0
inline constexpr const char* spendedMoney = "spendedMoney";      // float, 0

// Skins and lists (string encodings: ProfileEncoding).
inline constexpr const char* strSkin = "strSkin";                // string, "": default
inline constexpr const char* currentSkin = "currentSkin";        // int, 0
inline constexpr const char* strMaterial = "strMaterial";        // string, "": zeros
inline constexpr const char* strShopData = "strShopData";        // string, "": zeros, saved
inline constexpr const char* strHellData = "strHellData";        // string, "": zeros, saved
inline constexpr const char* testedSkinStat = "testedSkinStat";  // int, 0
inline constexpr const char* testSkinLevel = "testSkinLevel";    // int, 0
inline constexpr const char* crazyStat = "crazyStat";            // int, 0

// Settings.
inline constexpr const char* vibrateOn = "vibrateOn";              // int, 1 saved if absent
inline constexpr const char* soundsOn = "soundsOn";                // int, absent: on
inline constexpr const char* currentLanguage = "currentLanguage";  // int
inline constexpr const char* QuorinSetting_Cohort = "QuorinSetting_Cohort";  // string

// Per-level counters: int, 0.
inline constexpr const char* FailCount = "FailCount";
inline constexpr const char* ReviveCount = "ReviveCount";
inline constexpr const char* BoostCount = "BoostCount";
inline constexpr const char* FlashCount = "FlashCount";
inline constexpr const char* ReviveUseCount = "ReviveUseCount";
inline constexpr const char* ADReviveUseCount = "ADReviveUseCount";
inline constexpr const char* GotPumpinCount = "GotPumpinCount";

// Launch days and daily rewards (launch stamps: ProfileEncoding::LaunchStamp).
inline constexpr const char* loginDays = "loginDays";        // int, 0
inline constexpr const char* firstTime = "firstTime";        // string, ""
inline constexpr const char* lastTime = "lastTime";          // string, ""
inline constexpr const char* startTime = "startTime";        // string, ""
inline constexpr const char* rewardsTimes = "rewardsTimes";  // int, 0
inline constexpr const char* rewardsGot = "rewardsGot";      // int, 0
inline constexpr const char* lastrewards = "lastrewards";    // string, ""

// Timers (timer stamps: ProfileEncoding::TimerStamp, "null" when unset).
inline constexpr const char* LastSpiritAddTime = "LastSpiritAddTime";  // string, "null"
inline constexpr const char* LastDieTime = "LastDieTime";              // string, "null"
// Offer stamp in the general date-and-time format: string, "".
inline constexpr const char* LoginSeeAdGetReward_Time = "LoginSeeAdGetReward_Time";
inline constexpr const char* PlayerFirst80PerDie = "PlayerFirst80PerDie";  // int, 0

}  // namespace data::ProfileKeys
