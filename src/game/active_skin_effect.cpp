/*
 * Hands this skin's effect objects and animator to the ball found by its tag, and changes nothing
 * when there is no such object or component.
 */
#include "game/active_skin_effect.h"

#include "game/mc.h"

namespace game {

void ActiveSkinEffect::ActiveSkin() {
    engine::GameObject* ballObject = engine::GameObject::FindWithTag("mc");
    mc* ball = ballObject ? ballObject->GetComponent<mc>() : nullptr;
    if (!ball)
        return;
    ball->skinEffectList = {_littlePot, _largePot,     _littleChongCi, _bigChongCi, _GloalColor,
                            _EndEffect, _ReviveEffect, _FinishEffect,  _BoomEffect};
    ball->animator = skinAnimator;
}

}  // namespace game
