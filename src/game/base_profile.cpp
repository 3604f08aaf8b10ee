/*
 * Loads the saved profile into Base and writes changes back to PlayerPrefs. GetBaseData keeps a
 * fixed order: launch days once their stamps are read, then amounts and level, then the pending
 * reward, then the look of the level, which needs both the level and the reward. Negative amounts
 * and levels out of range are clamped on the way in. Shop, hell and material lists exist as an
 * array and as a text, and a setter updates both before the text is saved.
 */
#include <algorithm>
#include <cmath>

#include "data/config.h"
#include "data/profile_encoding.h"
#include "data/profile_keys.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "game/new_add_core_text.h"
#include "game/saturating.h"
#include "meta/now_skin_index.h"
#include "meta/skin_setting.h"
#include "meta/ui.h"

namespace game {
namespace {

namespace Keys = data::ProfileKeys;
using data::ProfileEncoding;
using engine::PlayerPrefs;

// A shop or hell list as saved: repaired or replaced lists are saved back.
void LoadSavedList(const char* key, std::array<int, 20>& values, std::string& text) {
    const data::NumberList list =
        ProfileEncoding::ParseNumberList(PlayerPrefs::GetString(key), key);
    // The text is rebuilt from the parsed values instead of kept as read, so array and string
    // agree even when the saved string had to be repaired.
    values = list.values;
    text = ProfileEncoding::FormatNumberList(list.values);
    if (list.read != data::ListRead::Intact)
        PlayerPrefs::SetString(key, text);
}

void SaveList(const char* key, const std::array<int, 20>& values, std::string& text) {
    text = ProfileEncoding::FormatNumberList(values);
    PlayerPrefs::SetString(key, text);
}

// The profile load says so once when a saved amount is negative; later reads are silent.
int ReadAmount(const char* key, int defaultValue) {
    // A saved -5 is logged and comes back as 0, but this read leaves the -5 in PlayerPrefs.
    const int amount = PlayerPrefs::GetInt(key, defaultValue);
    if (amount < 0) {
        engine::Log::Warning(std::string("Saved ") + key + " " + std::to_string(amount) +
                             " is negative; it reads as 0");
    }
    return Base::SavedAmount(key, defaultValue);
}

// The profile load says so when the saved level is out of range; later reads are silent.
int ReadLevel() {
    const int saved = PlayerPrefs::GetInt(Keys::currentLevel, 0);
    if (saved < 0) {
        engine::Log::Warning("Saved currentLevel " + std::to_string(saved) +
                             " is negative; level 0 is played");
    } else if (saved > Base::kMaxLevel) {
        const std::string ceiling = std::to_string(Base::kMaxLevel);
        engine::Log::Warning("Saved currentLevel " + std::to_string(saved) + " is above " +
                             ceiling + "; level " + ceiling + " is played");
    }
    return Base::SavedLevel();
}

void RefreshCurrency() {
    if (meta::UI* ui = meta::UI::Instance())
        ui->updateDataCurrency();
}

}  // namespace

void Base::GetBaseData() {
    isNoAds = PlayerPrefs::GetInt(Keys::NoAds, 0) != 0;
    isInifiteSpirite = PlayerPrefs::GetInt(Keys::inifiteSpirite, 0) != 0;
    isInifiteRevive = PlayerPrefs::GetInt(Keys::inifiteRevive, 0) != 0;
    LoadSavedList(Keys::strShopData, shopDatas, strShopData);
    LoadSavedList(Keys::strHellData, hellDatas, strHellData);
    if (!PlayerPrefs::HasKey(Keys::vibrateOn))
        PlayerPrefs::SetInt(Keys::vibrateOn, 1);
    vibrateOn = PlayerPrefs::GetInt(Keys::vibrateOn, 1);
    rewardsGot = PlayerPrefs::GetInt(Keys::rewardsGot, 0);
    firstTime = PlayerPrefs::GetString(Keys::firstTime);
    lastTime = PlayerPrefs::GetString(Keys::lastTime);
    startTime = PlayerPrefs::GetString(Keys::startTime);
    loginDays = PlayerPrefs::GetInt(Keys::loginDays, 0);
    rewardsTimes = PlayerPrefs::GetInt(Keys::rewardsTimes, 0);
    lastrewards = PlayerPrefs::GetString(Keys::lastrewards);
    // Needs firstTime, lastTime and loginDays as loaded above, since it decides by them whether to
    // count another day.
    LoadLaunchDays();
    currentSpirit = ReadAmount(Keys::currentSpirit, 0);
    currentCoin = ReadAmount(Keys::currentCoin, 0);
    currentDiamond = ReadAmount(Keys::currentDiamond, 0);
    currentCrown = ReadAmount(Keys::currentCrown, 0);
    currentReverseMoney = ReadAmount(Keys::revivemoney, 0);
    currentLevel = ReadLevel();
    // A profile with no saved ticket count starts with 3; the other amounts start at 0.
    currentTickets = ReadAmount(Keys::currentTickets, 3);
    currentDepth = PlayerPrefs::GetInt(Keys::currentDepth, 0);
    // Has to come before LoadLevelLook, which reads mc::nextRewards to choose between the reward
    // row and the level's row.
    LoadPendingReward();
    RefreshCurrency();
    LoadLevelLook();
    if (!platforms.empty() && platforms[0]) {
        for (engine::Transform* child : platforms[0]->transform().children()) {
            if (child->CompareTag("candy") || child->CompareTag("zhizhu"))
                child->gameObject().SetActive(false);
        }
    }
    testedSkinStat = PlayerPrefs::GetInt(Keys::testedSkinStat, 0);
    testSkinLevel = PlayerPrefs::GetInt(Keys::testSkinLevel, 0);
}

int Base::SavedAmount(const char* key, int defaultValue) {
    return std::max(0, PlayerPrefs::GetInt(key, defaultValue));
}

int Base::SavedLevel() {
    return std::clamp(PlayerPrefs::GetInt(Keys::currentLevel, 0), 0, kMaxLevel);
}

// Counts the days with a launch, not a streak: with 4 saved and the last launch three days ago the
// result is 5, and a second launch on the same day adds nothing. If either stamp is missing, the
// count starts over at 1.
void Base::LoadLaunchDays() {
    const engine::DateTime now = engine::DateTime::Now();
    if (lastTime.empty() || firstTime.empty()) {
        loginDays = 1;
        PlayerPrefs::SetInt(Keys::loginDays, loginDays);
        firstTime = ProfileEncoding::LaunchStamp(now);
        PlayerPrefs::SetString(Keys::firstTime, firstTime);
    } else if (!ProfileEncoding::IsSameLaunchDay(lastTime, now)) {
        // Only PlayerPrefs gets the raised count here; the read at the end brings it into
        // loginDays.
        PlayerPrefs::SetInt(Keys::loginDays, loginDays + 1);
    }
    // Overwritten only after the comparison above; done earlier, each launch would look like one
    // on the same day.
    lastTime = ProfileEncoding::LaunchStamp(now);
    PlayerPrefs::SetString(Keys::lastTime, lastTime);
    loginDays = PlayerPrefs::GetInt(Keys::loginDays, 0);
}

// A bonus level owed from before a quit; a row the reward table lacks would build an empty
// tower, so it is logged and left for the next tenth win to replace.
void Base::LoadPendingReward() {
    const int pending = PlayerPrefs::GetInt(Keys::pendingRewards, -1);
    if (pending == -1)
        return;
    const int rows = data::Config::Instance().rewardsdata().length;
    // Rows count from 1, so 0 is refused just like a number past the table's length.
    if (pending < 1 || pending > rows) {
        engine::Log::Warning("Saved pendingRewards " + std::to_string(pending) +
                             " is not a row of the reward table (1.." + std::to_string(rows) +
                             "); no bonus level");
        return;
    }
    mc::nextRewards = pending;
}

// Type 1 gets white text, other types black. The stage text appears for type 1 and for bonus
// levels, and REWARDS wins when both hold.
void Base::LoadLevelLook() {
    data::Config& config = data::Config::Instance();
    const bool bonus = mc::nextRewards != -1;
    currentdata = bonus ? &config.rewardsdata() : &config.basedata();
    // A bonus level looks like the reward row it is built from.
    const int row = bonus ? mc::nextRewards : LevelRow(currentLevel);
    gametype = currentdata->getInt(row, "type");
    currentColor = currentdata->getInt(row, "color");
    mc* ball = mc::Instance();
    meta::UI* ui = meta::UI::Instance();
    const engine::Color textColor = gametype == 1 ? engine::Color::White() : engine::Color::Black();
    if (ball) {
        for (const auto& text : {ball->scoreText, ball->levelFrom, ball->levelTo, ball->bestText}) {
            if (text)
                text->color = textColor;
        }
        // The floating pass scores too; their clones take the template's colour.
        const auto* floating = ball->m_newAddCoreText.get();
        if (floating && floating->textTemplate) {
            if (auto* mesh = floating->textTemplate->GetComponent<engine::TextMesh>())
                mesh->color = textColor;
        }
    }
    if (ui && ui->stageText && (gametype == 1 || bonus)) {
        ui->stageText->text = Localized(bonus ? "REWARDS" : "CHALLENGE");
        ui->stageText->gameObject().SetActive(true);
    }
}

void Base::AddUserSprite(int count, bool bMaxLimit) {
    if (!bMaxLimit) {
        mc::setPrefs("spirit", SaturatingAdd(currentSpirit, count));
        return;
    }
    const int old = currentSpirit;
    const int max = data::Config::Instance().vardata().getInt(data::Config::SpiritMax, "NULL");
    // An amount already above the limit is kept but can't grow. With a limit of 20, 18 + 5 gives
    // 20, 25 + 5 stays 25, and a count of -3 still takes 25 to 22.
    currentSpirit = std::min(SaturatingAdd(currentSpirit, count), std::max(max, old));
    mc::setPrefs("spirit", currentSpirit);
}

// The sum stops at the end of the int range instead of wrapping round to a negative amount.
void Base::AddRiviveMoney(int count) {
    mc::setPrefs("revivemoney", SaturatingAdd(currentReverseMoney, count));
}

void Base::AddHellTicket(int count) {
    mc::setPrefs("currentTickets", SaturatingAdd(currentTickets, count));
}

// strSkin holds one character per skin, '1' for owned; an index outside the string counts as not
// owned.
bool Base::hasGotSkin(int index) {
    return index >= 0 && index < int(strSkin.size()) && strSkin[size_t(index)] == '1';
}

// The index has to pass two bounds, the list range and the string's own length. A short strSkin is
// never extended: the call then changes and saves nothing.
void Base::SetSkinData(int index, bool got) {
    if (!ProfileEncoding::CheckListIndex(index, "SetSkinData") || index >= int(strSkin.size()))
        return;
    strSkin[size_t(index)] = got ? '1' : '0';
    PlayerPrefs::SetString(Keys::strSkin, strSkin);
    if (meta::SkinSetting* list = meta::SkinSetting::Find())
        list->UpdateCells(false);
}

// count is added to the entry, so a negative one takes material away.
void Base::setMaterialData(int skinid, int count) {
    if (!ProfileEncoding::CheckListIndex(skinid, "setMaterialData"))
        return;
    skinMaterial[size_t(skinid)] = SaturatingAdd(skinMaterial[size_t(skinid)], count);
    SaveList(Keys::strMaterial, skinMaterial, strMaterial);
}

void Base::setShopData(int itemid, int count) {
    if (!ProfileEncoding::CheckListIndex(itemid, "setShopData"))
        return;
    shopDatas[size_t(itemid)] = SaturatingAdd(shopDatas[size_t(itemid)], count);
    SaveList(Keys::strShopData, shopDatas, strShopData);
}

// Unlike the shop and material setters, this one replaces the entry: rate is the new value, not a
// change to it.
void Base::setHellData(int id, int rate) {
    if (!ProfileEncoding::CheckListIndex(id, "setHellData"))
        return;
    hellDatas[size_t(id)] = rate;
    SaveList(Keys::strHellData, hellDatas, strHellData);
}

// An index outside the list reads as 0, so callers can't tell it from an entry that holds 0.
int Base::getHellData(int id) {
    return ProfileEncoding::IsListIndex(id) ? hellDatas[size_t(id)] : 0;
}

float Base::spendedMoney() {
    return PlayerPrefs::GetFloat(Keys::spendedMoney, 0.0f);
}

void Base::SetSpendedMoney(float value) {
    PlayerPrefs::SetFloat(Keys::spendedMoney, value);
}

// Seconds or milliseconds since the start of 1970 in UTC, rounded to a whole number. The 64 bits
// matter: a present-day count of milliseconds is far past the range of a 32-bit int.
int64_t Base::GetTimeStamp(bool bSecondsflag) {
    const engine::TimeSpan since = engine::DateTime::UtcNow() - engine::DateTime(1970, 1, 1);
    const double value = bSecondsflag ? since.TotalSeconds() : since.TotalSeconds() * 1000.0;
    return int64_t(std::nearbyint(value));
}

// The skin is remembered only if ShowSkinObject returns true; otherwise currentSkin and the saved
// value keep the last one.
void Base::UISetSkin(int skin) {
    if (!meta::ShowSkinObject(skin))
        return;
    currentSkin = skin;
    PlayerPrefs::SetInt(Keys::currentSkin, skin);
}

// Stores nothing, so currentSkin and the saved skin stay as they were while another one is shown.
void Base::UITestSkin(int skin) {
    meta::ShowSkinObject(skin);
}

}  // namespace game
