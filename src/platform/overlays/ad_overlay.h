// The full-screen ad the mediation SDK is showing, drawn over everything and catching the
// pointer: its format and placement, the seconds until it has run to its end, and the
// close button. An interstitial can be closed once it has run; a rewarded ad at any time,
// but only one that ran to its end grants the reward. Closing goes through the SDK, so
// its events fire as when the ad closes itself.
#pragma once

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

private:
    void Build();
    void Show(const ShowingAd& ad);

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::Text> format_;
    engine::Ref<engine::Text> placement_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Text> hint_;
    engine::Ref<engine::Button> close_;
};

}  // namespace platform
