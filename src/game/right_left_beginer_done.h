// The first-play swipe hint: gone at the first touch or click, remembered in "isFirstPlay".
#pragma once

#include "engine/core/component.h"

namespace game {

class RightLeftBeginerDone : public engine::Component {
public:
    void Update() override;
    void OnClick();
};

}  // namespace game
