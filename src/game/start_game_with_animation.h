// Tap to start: the play controls call StartAnimation with the mode; the checks of tickets
// and stamina, then the camera clip "MainCameraTap", at whose end play begins.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "game/main_camera.h"

namespace game {

class startGameWithAnimation : public engine::Component {
public:
    static constexpr const char* kClip = "MainCameraTap";

    engine::Ref<engine::Animation> anim;
    bool isPlay = false;
    engine::Ref<MainCamera> _cameraScript;

    void StartAnimation(int GameMode);
    void Update() override;
};

}  // namespace game
