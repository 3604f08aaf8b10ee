/*
 * Compares the saved launch stamp with the current time and, on a new calendar day, hands out the
 * daily bonus. The counters and stamp live in PlayerPrefs and are mirrored in Base, so both are
 * written together. Saving the stamp is what closes the day: a later Start on the same day finds
 * IsDue false and stops after loading the mirrors.
 */
#include "meta/m_7day_show_check.h"

#include "data/profile_encoding.h"
#include "engine/core/date_time.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/saturating.h"
#include "meta/acitivity_7day_init.h"
#include "meta/tili_update.h"

namespace meta {

using engine::PlayerPrefs;
using game::Base;

bool M_7dayShowCheck::IsDue() {
    return !data::ProfileEncoding::IsSameLaunchDay(PlayerPrefs::GetString("lastrewards"),
                                                   engine::DateTime::Now());
}

void M_7dayShowCheck::Start() {
    // Loaded before the early return, so Base holds the saved values on days without a bonus too.
    Base::rewardsTimes = PlayerPrefs::GetInt("rewardsTimes", 0);
    Base::lastrewards = PlayerPrefs::GetString("lastrewards");
    Base::rewardsGot = PlayerPrefs::GetInt("rewardsGot", 0);
    if (!IsDue())
        return;
    PlayerPrefs::SetInt("FailCount", 0);
    PlayerPrefs::SetInt("ReviveCount", 0);
    // A new profile reads 0 and becomes 1 here, which is the value that unlocks the extra tokens
    // below; the next rewarded day makes it 2 and they are not given again.
    Base::rewardsTimes = game::SaturatingAdd(Base::rewardsTimes, 1);
    PlayerPrefs::SetInt("rewardsTimes", Base::rewardsTimes);
    Base::lastrewards = data::ProfileEncoding::LaunchStamp(engine::DateTime::Now());
    PlayerPrefs::SetString("lastrewards", Base::lastrewards);
    PlayerPrefs::SetInt("rewardsGot", 0);
    PlayerPrefs::SetInt("rewardsGot", 1);
    Base::rewardsGot = 1;
    // What the time away earned first: the bonus goes on top, past the ceiling.
    engine::DateTime intervalStart;
    TiliUpdate::CreditOwed(intervalStart);
    Base::AddUserSprite(10, false);
    if (Base::rewardsTimes == 1)
        Base::AddRiviveMoney(3);
    // Cells that started before this bonus show yesterday's count otherwise.
    Acitivity7DayInit::refreshUI();
}

}  // namespace meta
