/*
 * Shows the stamina count and regenerates it from a saved start time. Below the ceiling, Update
 * has Regenerate call CreditOwed, which reads the start, adds the points due and saves a new
 * start; at the ceiling the saved start is replaced by the unset stamp. SavedStart turns that
 * stamp into the present time, so the first frame below the ceiling begins a full interval.
 */
#include "meta/tili_update.h"

#include "data/config.h"
#include "data/profile_encoding.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/menu_kit.h"
#include "meta/spirit_timer.h"

namespace meta {

using data::ProfileEncoding;
using engine::PlayerPrefs;
using game::Base;

namespace {

// A string once, not per frame: the key is too long for the small-string buffer.
const std::string kStartKey = "LastSpiritAddTime";

void SaveStart(const engine::DateTime& start) {
    PlayerPrefs::SetString(kStartKey, ProfileEncoding::TimerStamp(start));
}

}  // namespace

void TiliUpdate::Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (!text)
        return;
    SetText(text.get(), value);
    text->gameObject().SetActive(true);
}

engine::DateTime TiliUpdate::SavedStart() {
    const std::string saved =
        PlayerPrefs::GetString(kStartKey, std::string(ProfileEncoding::kUnsetTimerStamp));
    if (auto start = ProfileEncoding::ParseTimerStamp(saved))
        return *start;
    // The unset stamp and an empty string are ordinary and pass silently. Other unreadable text is
    // reported, then overwritten by SaveStart.
    if (saved != ProfileEncoding::kUnsetTimerStamp && !saved.empty())
        engine::Log::Warning("TiliUpdate: unreadable " + kStartKey + ", the interval starts now");
    const engine::DateTime now = engine::DateTime::Now();
    SaveStart(now);
    return now;
}

void TiliUpdate::Start() {
    _timeLastAdd = SavedStart();
    if (PlayerPrefs::HasKey("currentSpirit"))
        Base::currentSpirit = Base::SavedAmount("currentSpirit", 0);
}

void TiliUpdate::Update() {
    const int max = Variable(data::Config::SpiritMax);
    // At 1 or below the stored amount replaces the one in memory every frame, so a value this low
    // must also be saved to last.
    if (Base::currentSpirit <= 1)
        Base::currentSpirit = Base::SavedAmount("currentSpirit", 0);
    if (Base::currentSpirit < max) {
        Regenerate();
    } else {
        Show(timeText, "MAX");
        // Written only on change: this runs every frame at the ceiling.
        if (PlayerPrefs::GetString(kStartKey) != ProfileEncoding::kUnsetTimerStamp)
            PlayerPrefs::SetString(kStartKey, std::string(ProfileEncoding::kUnsetTimerStamp));
    }
    SetText(countText.get(), std::to_string(Base::currentSpirit));
}

SpiritTimerStep TiliUpdate::CreditOwed(engine::DateTime& intervalStart) {
    intervalStart = SavedStart();
    if (Base::currentSpirit >= Variable(data::Config::SpiritMax))
        return {};
    const engine::DateTime now = engine::DateTime::Now();
    const auto elapsed = int64_t((now - intervalStart).TotalSeconds());
    const SpiritTimerStep step = SpiritTimerAt(elapsed, Variable(data::Config::RespiritTime));
    if (step.intervalsDue > 0) {
        Base::AddUserSprite(step.intervalsDue, true);
        // The next interval runs from now, so a remainder is not carried over: with 300-second
        // intervals, 650 seconds earn 2 points and the other 50 are dropped.
        intervalStart = now;
        SaveStart(now);
    }
    return step;
}

void TiliUpdate::Regenerate() {
    game::mc* ball = game::mc::Instance();
    // Read before CreditOwed, which may raise the count and so hide that it was 0.
    const bool empty = Base::currentSpirit == 0 && ball && !ball->isActive;
    const SpiritTimerStep step = CreditOwed(_timeLastAdd);
    Show(timeText, FormatCountdown(step.minutes, step.seconds));
    if (empty && step.intervalsDue > 0) {
        // The point just regenerated is what lets the player play again: no charge.
        game::mc::Instance()->Restart(false);
    }
}

}  // namespace meta
