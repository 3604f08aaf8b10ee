/*
 * Moves the camera after the ball and adds a shake on top. Each Update takes off the last shake
 * offset, advances the shake, follows, then applies a new offset, so the shake never leaks into
 * the follow height. shake() only arms the timer, and Shake() picks the random shifts that
 * ShakeOffset turns into world units.
 */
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

engine::Vector3 MainCamera::ShakeOffset() const {
    if (!selfCamera || (changeRect.x == 0 && changeRect.y == 0))
        return {0, 0, 0};
    // Depth is measured along the view direction, since the size of a viewport fraction in world
    // units can depend on it. Without a ball 50 is used.
    const engine::Vector3 forward = transform().forward();
    const float depth =
        mc ? glm::dot(mc->transform().position() - transform().position(), forward) : 50.0f;
    // The picture moves by the shift, so the camera moves the other way.
    const engine::Vector3 centre = selfCamera->ViewportToWorldPoint({0.5f, 0.5f, depth});
    const engine::Vector3 shifted =
        selfCamera->ViewportToWorldPoint({0.5f - changeRect.x, 0.5f - changeRect.y, depth});
    return shifted - centre;
}

void MainCamera::Shake(float dt) {
    if (!isshakeCamera || shakeTime <= 0)
        return;
    shakeTime -= dt;
    // Time is up: clear the shift and put timer and step back to their starting values for the
    // next shake.
    if (shakeTime <= 0) {
        changeRect.x = 0;
        changeRect.y = 0;
        isshakeCamera = false;
        fps = shakeFps;
        shakeTime = setShakeTime;
        frameTime = 0.03f;
        shakeDelta = 0.005f;
        return;
    }
    frameTime += dt;
    // A new shift is picked only when more than 1 / fps has passed, about 0.022 s at 45, so the
    // shake's pace does not follow the frame rate.
    if (1.0f / fps < frameTime) {
        frameTime = 0;
        // With level 3 and delta 0.005, a random 0 gives -0.005 of the view and a 1 gives 0.01.
        changeRect.x = shakeDelta * (shakeLevel * engine::Random::value() - 1);
        changeRect.y = shakeDelta * (shakeLevel * engine::Random::value() - 1);
    }
}

void MainCamera::Update() {
    // The follow works on the unshaken place; the shake goes on top of it again.
    transform().Translate(-shakeOffset_, engine::Space::World);
    Shake(engine::Time::deltaTime());
    Follow();
    shakeOffset_ = ShakeOffset();
    transform().Translate(shakeOffset_, engine::Space::World);
}

void MainCamera::Follow() {
    if (!isFolloving || !mc)
        return;
    const float ballY = mc->transform().position().y;
    const float cameraY = transform().position().y;
    // The lower of the two heights wins. With offset 20 and the camera at 100, a ball at 75 brings
    // it to 95, while a ball at 90 leaves it at 100.
    transform().SetPosition({0, std::min(ballY, cameraY - Yoffset) + Yoffset, -50});
}

void MainCamera::shake(float level, float time) {
    shakeTime = time;
    shakeLevel = level;
    isshakeCamera = true;
}

void MainCamera::GoUp() {
    // The follow must be off first, or it would pull the camera back down to the ball on the next
    // Update.
    isFolloving = false;
    StartCoroutine(RiseForASecond());
}

engine::Task MainCamera::RiseForASecond() {
    float t = 0;
    while (t < 1) {
        const float dt = engine::Time::deltaTime();
        // Rises 15 units per second until a full second of game time has been added up, slightly
        // overshooting by the last frame.
        t += dt;
        transform().Translate({0, dt * 15, 0}, engine::Space::World);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
