// The stamina display and its regeneration timer: one point per `RespiritTime` seconds up
// to `SpiritMax`, the running interval's start saved so regeneration goes on while the
// game is closed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/ui/text.h"
#include "meta/spirit_timer.h"

namespace meta {

class TiliUpdate : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;   // countdown or "MAX"
    engine::Ref<engine::Text> countText;  // stamina count
    engine::DateTime _timeLastAdd;

    void Start() override;
    void Update() override;

    // Credits the whole intervals owed since the saved start, while stamina is below the
    // ceiling, and starts the next interval; `intervalStart` is the running interval's
    // start afterwards. The daily bonus runs it first, so the bonus adds to what the time
    // away earned instead of filling the room the regeneration needed.
    static SpiritTimerStep CreditOwed(engine::DateTime& intervalStart);

private:
    // "LastSpiritAddTime", now (saved) when it is unset or unreadable.
    static engine::DateTime SavedStart();
    void Regenerate();
    static void Show(const engine::Ref<engine::Text>& text, const std::string& value);
};

}  // namespace meta
