// The camera controller: follows the falling ball (never up) and shakes on a break. The
// shake moves the camera inside the frame by the fractions of the view in changeRect; the
// viewport itself stays whole, so the screen's edges never show.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/render/camera.h"
#include "game/singleton_manager.h"

namespace game {

class MainCamera : public engine::Component, public SingletonManager<MainCamera> {
public:
    engine::Ref<engine::GameObject> mc;  // the ball (scene-set)
    float Yoffset = 20.0f;
    bool isFolloving = true;
    engine::Ref<engine::Camera> selfCamera;
    engine::Rect changeRect{0, 0, 1, 1};
    bool isshakeCamera = false;
    float shakeLevel = 3;
    float setShakeTime = 0.2f;
    float shakeFps = 45;
    float fps = 45;
    float shakeTime = 0.2f;
    float frameTime = 0.03f;
    float shakeDelta = 0.005f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void shake(float level, float time);
    void GoUp();

private:
    void Shake(float dt);
    void Follow();
    // The camera's offset for changeRect's shift of the picture, at the ball's depth.
    engine::Vector3 ShakeOffset() const;
    engine::Task RiseForASecond();

    engine::Vector3 shakeOffset_{0, 0, 0};  // world units, applied on top of the follow
};

}  // namespace game
