// The daily bonus: the first time the card starts on a calendar day, 10 stamina (and 3
// revive tokens on the very first day) and one more rewarded day.
#pragma once

#include "engine/core/component.h"

namespace meta {

class M_7dayShowCheck : public engine::Component {
public:
    void Start() override;
    // Whether today's bonus is still to be given.
    static bool IsDue();
};

}  // namespace meta
