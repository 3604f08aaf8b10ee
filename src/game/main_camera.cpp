#include "game/main_camera.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

void MainCamera::Awake() {
    selfCamera = GetComponent<engine::Camera>();
    changeRect = {0, 0, 1, 1};
}

void MainCamera::Start() {
    fps = shakeFps;
    shakeTime = setShakeTime;
    frameTime = 0.03f;
}

void MainCamera::ApplyViewport() {
    if (selfCamera)
        selfCamera->rect = changeRect;
}

void MainCamera::Shake(float dt) {
    if (!isshakeCamera || shakeTime <= 0)
        return;
    shakeTime -= dt;
    if (shakeTime <= 0) {
        changeRect.x = 0;
        changeRect.y = 0;
        ApplyViewport();
        isshakeCamera = false;
        fps = shakeFps;
        shakeTime = setShakeTime;
        frameTime = 0.03f;
        shakeDelta = 0.005f;
        return;
    }
    frameTime += dt;
    if (1.0f / fps < frameTime) {
        frameTime = 0;
        changeRect.x = shakeDelta * (shakeLevel * engine::Random::value() - 1);
        changeRect.y = shakeDelta * (shakeLevel * engine::Random::value() - 1);
        ApplyViewport();
    }
}

void MainCamera::Update() {
    Shake(engine::Time::deltaTime());
    if (!isFolloving || !mc)
        return;
    const float ballY = mc->transform().position().y;
    const float cameraY = transform().position().y;
    transform().SetPosition({0, std::min(ballY, cameraY - Yoffset) + Yoffset, -50});
}

void MainCamera::shake(float level, float time) {
    shakeTime = time;
    shakeLevel = level;
    isshakeCamera = true;
}

void MainCamera::GoUp() {
    isFolloving = false;
    StartCoroutine(RiseForASecond());
}

engine::Task MainCamera::RiseForASecond() {
    float t = 0;
    while (t < 1) {
        const float dt = engine::Time::deltaTime();
        t += dt;
        transform().Translate({0, dt * 15, 0}, engine::Space::World);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
