// The full-screen ad the mediation SDK is showing, drawn over everything and catching the
// pointer: its format and placement, the seconds until it has run to its end, and the
// close button. An interstitial can be closed once it has run; a rewarded ad at any time,
// but only one that ran to its end grants the reward. Closing goes through the SDK, so
// its events fire as when the ad closes itself. While the ad is up the app is paused as
// on a phone, where the ad runs in an activity of its own: focus lost, then paused, and the
// world suspended; when it goes, resumed, then focused.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/mediation_sdk.h"

namespace platform {

class AdOverlay : public engine::Component {
public:
    static constexpr const char* kCanvasName = "AdOverlay";
    static constexpr const char* kCloseButtonName = "AdCloseButton";

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void Show(const ShowingAd& ad);
    void SetPausedBehindAd(bool paused);

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::Text> format_;
    engine::Ref<engine::Text> placement_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Text> hint_;
    engine::Ref<engine::Button> close_;
    bool pausedBehindAd_ = false;
    // What the texts show now, while an ad is up.
    struct Shown {
        AdFormat format = AdFormat::Interstitial;
        int seconds = 0;
        std::string placement;
    };
    std::optional<Shown> shown_;
};

}  // namespace platform
