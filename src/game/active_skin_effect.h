// The nine effect slots of one skin model, handed to the ball when the skin is shown.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class ActiveSkinEffect : public engine::Component {
public:
    engine::Ref<engine::GameObject> _littlePot, _largePot, _littleChongCi, _bigChongCi, _GloalColor,
        _EndEffect, _ReviveEffect, _FinishEffect, _BoomEffect;
    engine::Ref<engine::Animator> skinAnimator;

    void ActiveSkin();
};

}  // namespace game
