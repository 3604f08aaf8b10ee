/*
 * Decides whether the revive offer's child object is visible. OfferDue tests saved values alone,
 * while Refresh adds the state of the video and of the "7day" panel. Nothing here polls, so the
 * child keeps its state until Refresh is called again.
 */
#include "meta/m_chance_to_get_revive_show_check.h"

#include "data/config.h"
#include "data/profile_encoding.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "meta/menu_kit.h"

namespace meta {
namespace {

constexpr int kMostTokens = 22;
constexpr double kHoursBetween = 1.0;

}  // namespace

void M_ChanceToGetReviveShowCheck::Start() {
    Refresh();
}

bool M_ChanceToGetReviveShowCheck::OfferDue() {
    using engine::PlayerPrefs;
    const int level = Variable(data::Config::ADForReviveLev);
    // With a table value of 5, saved level 4 is refused (5 >= 5) and saved level 5 passes (5 >= 6
    // is false). A player with 22 tokens still qualifies, one with 23 does not.
    if (level >= game::Base::SavedLevel() + 1 ||
        PlayerPrefs::GetInt("revivemoney", 0) > kMostTokens)
        return false;
    // An unreadable stamp (logged by the parser) counts as never used.
    const auto used =
        data::ProfileEncoding::ParseOfferStamp(PlayerPrefs::GetString(strLoginSeeAdGetReward, ""));
    // The first test guards the dereference; a gap of exactly one hour already counts as due.
    return !used || (engine::DateTime::Now() - *used).TotalHours() >= kHoursBetween;
}

void M_ChanceToGetReviveShowCheck::Refresh() {
    engine::GameObject* offer = NamedChild(transform(), "AnChanceToGetRevive");
    if (!offer)
        return;
    // A missing panel counts as closed, so it does not hold the offer back.
    const engine::GameObject* panel = NamedChild(transform(), "7day");
    const bool shown = RewardedVideoReady() && (!panel || !panel->activeSelf()) && OfferDue();
    offer->SetActive(shown);
}

}  // namespace meta
