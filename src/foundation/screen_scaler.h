// Adapts the cameras and canvas scalers of every loaded scene to screens narrower than the
// 9:16 design aspect, once per object: orthographic cameras grow so the design width stays
// visible, canvas scalers lean towards matching the width. One per process; it survives
// scene changes and runs again after every load. Objects with a ScreenScalerIgnore are
// left alone.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace foundation {

// Marks an object whose camera and canvas scaler ScreenScaler must not touch.
class ScreenScalerIgnore : public engine::Component {};

class ScreenScaler : public engine::Component {
public:
    static constexpr float aspectRatioOriginal = 0.5625f;  // 9:16, width over height

    static ScreenScaler* instance() { return _instance.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ScaleAll();
    void ScaleCamera(engine::Camera& camera);
    void FitToAspectRatio(engine::CanvasScaler& canvasScaler);
    // Prunes destroyed entries on the way, from the newest back.
    bool isScaled(const engine::GameObject& go);
    size_t scaledCount() const { return _listScaled.size(); }

    // Every T on the active scene's root objects and their descendants, inactive ones
    // included, in root order.
    template <class T>
    static std::vector<T*> GetAllObjects() {
        std::vector<T*> all;
        for (engine::GameObject* root :
             engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            for (T* found : root->GetComponentsInChildren<T>(true))
                all.push_back(found);
        }
        return all;
    }

private:
    inline static engine::Ref<ScreenScaler> _instance;
    std::vector<engine::Ref<engine::GameObject>> _listScaled;
    engine::EventToken sceneLoaded_ = 0;
};

}  // namespace foundation
