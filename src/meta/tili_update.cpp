#include "meta/tili_update.h"

#include "data/config.h"
#include "data/profile_encoding.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/spirit_timer.h"

namespace meta {

using data::ProfileEncoding;
using engine::PlayerPrefs;
using game::Base;

namespace {

// A string once, not per frame: the key is too long for the small-string buffer.
const std::string kStartKey = "LastSpiritAddTime";

int Var(int entry) {
    return data::Config::Instance().vardata().getInt(entry, "NULL");
}

void SaveStart(const engine::DateTime& start) {
    PlayerPrefs::SetString(kStartKey, ProfileEncoding::TimerStamp(start));
}

}  // namespace

void TiliUpdate::Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (!text)
        return;
    if (text->text != value)
        text->text = value;
    text->gameObject().SetActive(true);
}

void TiliUpdate::ReadStart() {
    const std::string saved =
        PlayerPrefs::GetString(kStartKey, std::string(ProfileEncoding::kUnsetTimerStamp));
    if (auto start = ProfileEncoding::ParseTimerStamp(saved)) {
        _timeLastAdd = *start;
        return;
    }
    if (saved != ProfileEncoding::kUnsetTimerStamp && !saved.empty())
        engine::Log::Warning("TiliUpdate: unreadable " + kStartKey + ", the interval starts now");
    _timeLastAdd = engine::DateTime::Now();
    SaveStart(_timeLastAdd);
}

void TiliUpdate::Start() {
    ReadStart();
    if (PlayerPrefs::HasKey("currentSpirit"))
        Base::currentSpirit = Base::SavedAmount("currentSpirit", 0);
}

void TiliUpdate::Update() {
    const int rt = Var(data::Config::RespiritTime);
    const int max = Var(data::Config::SpiritMax);
    if (Base::currentSpirit <= 1)
        Base::currentSpirit = Base::SavedAmount("currentSpirit", 0);
    if (Base::currentSpirit < max) {
        Regenerate(rt);
    } else {
        Show(timeText, "MAX");
        // Written only on change: this runs every frame at the ceiling.
        if (PlayerPrefs::GetString(kStartKey) != ProfileEncoding::kUnsetTimerStamp)
            PlayerPrefs::SetString(kStartKey, std::string(ProfileEncoding::kUnsetTimerStamp));
    }
    const std::string count = std::to_string(Base::currentSpirit);
    if (countText && countText->text != count)
        countText->text = count;
}

void TiliUpdate::Regenerate(int respiritTime) {
    ReadStart();
    const engine::DateTime now = engine::DateTime::Now();
    const auto elapsed = int64_t((now - _timeLastAdd).TotalSeconds());
    const SpiritTimerStep step = SpiritTimerAt(elapsed, respiritTime);
    bool restart = false;
    if (step.intervalsDue > 0) {
        game::mc* ball = game::mc::Instance();
        restart = Base::currentSpirit == 0 && ball && !ball->isActive;
        Base::AddUserSprite(step.intervalsDue, true);
        _timeLastAdd = now;
        SaveStart(now);
    }
    Show(timeText, FormatCountdown(step.minutes, step.seconds));
    if (restart) {
        // The point just regenerated is what lets the player play again: no charge.
        game::mc::Instance()->Restart(false);
    }
}

}  // namespace meta
