// The stamina display and its regeneration timer: one point per `RespiritTime` seconds up
// to `SpiritMax`, the running interval's start saved so regeneration goes on while the
// game is closed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/ui/text.h"

namespace meta {

class TiliUpdate : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;   // countdown or "MAX"
    engine::Ref<engine::Text> countText;  // stamina count
    engine::DateTime _timeLastAdd;

    void Start() override;
    void Update() override;

private:
    // Reads "LastSpiritAddTime" into _timeLastAdd, saving now when it is unset or
    // unreadable.
    void ReadStart();
    void Regenerate(int respiritTime);
    static void Show(const engine::Ref<engine::Text>& text, const std::string& value);
};

}  // namespace meta
