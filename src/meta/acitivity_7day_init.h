// One day cell of the seven-day panel; its day is its parent's name. Children: "count",
// "Text_has_get", "HasNotGet" → "Text_has_not_get", "mengban" (mask), "picHasGot"
// (collected mark), "nice" (today's highlight).
#pragma once

#include "engine/core/component.h"

namespace meta {

class Acitivity7DayInit : public engine::Component {
public:
    inline static int targetDay = 0;
    inline static bool loopGet = false;  // the repeating reward is highlighted

    void Start() override;

    void init();
    // The parent's name as a number; 0 (logged) when it is not one.
    int getDayNum() const;

    // Draws every cell again (after the day's bonus, whatever order the cells started in).
    static void refreshUI();
};

}  // namespace meta
