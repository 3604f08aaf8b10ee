// The dark strip behind the banner, along the screen edge the banner sits on, drawn above
// the game's interface. Built once the ad layer is initialized; then it follows the banner
// (or stays up for good when the manager says so), checked every 0.25 s.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"

namespace ads {

class BannerOverlay : public engine::Component {
public:
    static constexpr int kSortingOrder = 125;
    static constexpr float kCheckPeriod = 0.25f;  // real seconds
    static constexpr float kDpiPerPixel = 3.2026143f;

    engine::Ref<engine::GameObject> _panel;  // the overlay canvas
    float timer = 0;

    // Pixels: the banner's 50 points at the screen's dpi.
    static float BannerHeight();

    void Start() override;
    void Update() override;
    void Create();

private:
    engine::Task CreateWhenInitialized();
};

}  // namespace ads
