// The revive offer of UI on the fail screen: its price in tokens and the revive itself.
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/ui.h"

namespace meta {

using engine::PlayerPrefs;
using game::Base;
using game::mc;

void UI::ShowRevive(float /*fPerCompelete*/) {
    _reviveMoneyCount = PlayerPrefs::GetInt("ReviveCount", 0) + 1;
    if (reviveCountText)
        reviveCountText->text = "x" + std::to_string(_reviveMoneyCount);
    const std::string last = PlayerPrefs::GetString("LastDieTime", "");
    if (last.empty() || last == "null")
        PlayerPrefs::SetString("LastDieTime", toString(engine::DateTime::Now()));
}

void UI::Revive(bool instance) {
    // The guide and the direct video call this too: a live ball is not revived again.
    if (mc::stat != game::userstat::DEAD) {
        engine::Log::Info("UI: revive ignored, the ball is not dead");
        return;
    }
    PlayClick();
    if (!Base::isInifiteRevive && !instance) {
        if (Base::currentReverseMoney < _reviveMoneyCount) {
            ShowShop(2);
            return;
        }
        PlayerPrefs::SetInt("ReviveUseCount", PlayerPrefs::GetInt("ReviveUseCount", 0) + 1);
        Base::AddRiviveMoney(-_reviveMoneyCount);
    }
    if (mc* ball = mc::Instance())
        ball->Revive();
}

}  // namespace meta
