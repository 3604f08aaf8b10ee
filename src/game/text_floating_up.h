// A floating text (the pass score): rises and fades over `time`, then deactivates itself so
// its pool can reuse it.
#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/ui/text_mesh.h"

namespace game {

class TextFloatingUp : public engine::Component {
public:
    engine::AnimationCurve curvePos = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve curveA = engine::AnimationCurve::Linear(0, 1, 1, 0);
    float height = 4;
    float time = 1;
    engine::Ref<engine::TextMesh> textMesh;
    engine::Color c = engine::Color::White();

    void OnEnable() override;
    void SetText(const std::string& text);

private:
    bool TakeText();
    engine::Task Rise();
    bool colourTaken_ = false;
};

}  // namespace game
