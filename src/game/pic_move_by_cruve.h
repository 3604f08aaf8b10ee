// A reward icon flying across the screen to its counter, then gone.
#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace game {

class PicMoveByCruve : public engine::Component {
public:
    engine::Vector3 m_targetPos{0, 0, 0};
    engine::AnimationCurve m_picMoveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector3 m_DertaPos{0, 0, 0}, m_ZeroPos{0, 0, 0};
    float _f_time = 0;
    engine::Ref<engine::Sprite> revive, sprite, ticket;

    // 1 revive tokens, 2 stamina, 3 hell tickets.
    void init(int type);
    void Update() override;
};

}  // namespace game
