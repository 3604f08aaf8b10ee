// Buttons of the skin pages: wearing a skin by id, forwarding a tapped cell to the list,
// and closing the box two levels above a button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace meta {

class SkinChooseOnClick : public engine::Component {
public:
    // Shows skin `i` and saves it as worn; Base::currentSkin keeps its value until the next
    // load.
    void OnClick(int i);
    void OnClickSkin(engine::GameObject& gobj);
};

class HideSkinUI : public engine::Component {
public:
    void OnClick();
};

}  // namespace meta
