/*
 * Adjusts orthographic cameras and canvas scalers when the aspect is below 9:16. Awake settles
 * which component is the instance, Start subscribes to scene loads and makes the first pass, and
 * each load triggers another through ScaleAll. The sizes are changed relative to their current
 * values, so _listScaled remembers the adjusted objects and keeps a later pass from scaling them
 * again.
 */
#include "foundation/screen_scaler.h"

#include "engine/core/objects.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/debug.h"

namespace foundation {
namespace {

bool Ignored(const engine::Component& c) {
    return c.GetComponent<ScreenScalerIgnore>() != nullptr;
}

// The main camera's aspect; the screen's when there is no main camera.
float MainAspect() {
    if (const engine::Camera* main = engine::Camera::main())
        return main->aspect();
    return float(engine::Screen::width()) / float(engine::Screen::height());
}

}  // namespace

void ScreenScaler::Awake() {
    static const bool resetHookAdded = [] {
        engine::World::AddResetHook([] { _instance = nullptr; });
        return true;
    }();
    (void)resetHookAdded;
    // A second scaler removes its own object and leaves the registered one in place.
    if (_instance && _instance.id() != id()) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ScreenScaler::Start() {
    // Keeps a duplicate from subscribing, should its Start still run before the Destroy made in
    // Awake takes effect.
    if (_instance.id() != id())
        return;
    sceneLoaded_ = engine::SceneManager::sceneLoaded().add([this](engine::Scene&) { ScaleAll(); });
    ScaleAll();
}

void ScreenScaler::OnDestroy() {
    // The subscribed lambda captures `this`, so it has to go before the component does. A token of
    // 0 means that nothing was subscribed, as with a duplicate.
    if (sceneLoaded_)
        engine::SceneManager::sceneLoaded().remove(sceneLoaded_);
    sceneLoaded_ = 0;
    // The end of a duplicate must not unregister the live instance.
    if (_instance.id() == id())
        _instance = nullptr;
}

void ScreenScaler::ScaleAll() {
    Debug::Log("### Scale All");
    const auto cameras = GetAllObjects<engine::Camera>();
    const auto scalers = GetAllObjects<engine::CanvasScaler>();
    for (engine::Camera* camera : cameras) {
        if (!Ignored(*camera))
            ScaleCamera(*camera);
    }
    for (engine::CanvasScaler* scaler : scalers) {
        if (!Ignored(*scaler))
            FitToAspectRatio(*scaler);
    }
}

void ScreenScaler::ScaleCamera(engine::Camera& camera) {
    if (isScaled(camera.gameObject()))
        return;
    Debug::Log("### SCale camera " + camera.gameObject().name);
    const float aspect = camera.aspect();
    if (aspect > 0 && aspect < aspectRatioOriginal) {
        // With size 5 and aspect 0.5 the size becomes 5 * 0.5625 / 0.5 = 5.625. Half the visible
        // width is then 5.625 * 0.5 = 2.8125, the same as 5 * 0.5625 at the design aspect.
        camera.orthographicSize = camera.orthographicSize * aspectRatioOriginal / aspect;
        _listScaled.emplace_back(&camera.gameObject());
    }
}

void ScreenScaler::FitToAspectRatio(engine::CanvasScaler& canvasScaler) {
    if (isScaled(canvasScaler.gameObject()))
        return;
    Debug::Log("### SCale canvasScaler " + canvasScaler.gameObject().name);
    const float aspect = MainAspect();
    if (aspect > 0 && aspect < aspectRatioOriginal) {
        // A match of 1 at aspect 0.45 becomes 0.45 * 1 / 0.5625 = 0.8, while a match of 0 stays 0.
        canvasScaler.matchWidthOrHeight =
            aspect * canvasScaler.matchWidthOrHeight / aspectRatioOriginal;
        _listScaled.emplace_back(&canvasScaler.gameObject());
    }
}

bool ScreenScaler::isScaled(const engine::GameObject& go) {
    // The test runs before the decrement, so the unsigned index never wraps inside the body. Going
    // backwards, an erase at `i` shifts only entries that were already checked.
    for (size_t i = _listScaled.size(); i-- > 0;) {
        const engine::GameObject* entry = _listScaled[i].get();
        if (!entry) {
            _listScaled.erase(_listScaled.begin() + long(i));
            continue;
        }
        if (entry == &go)
            return true;
    }
    return false;
}

}  // namespace foundation
