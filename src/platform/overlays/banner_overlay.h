// The banners the mediation SDK has on screen, drawn as strips at their position (top or
// bottom, their width) labelled "Banner ad"; a tap on one is the viewer's click. A strip
// appears once its banner is shown and loaded and goes when the SDK hides or destroys it.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "platform/mediation_sdk.h"

namespace platform {

class BannerOverlay : public engine::Component {
public:
    static constexpr const char* kCanvasName = "BannerOverlay";
    // Each strip is named this followed by its ad-unit identifier.
    static constexpr const char* kStripPrefix = "Banner ";

    void Update() override;

private:
    void Build();
    void Place(engine::GameObject& strip, const BannerView& view) const;
    engine::GameObject& AddStrip(const BannerView& view);

    engine::Ref<engine::GameObject> canvas_;
    struct Strip {
        engine::Ref<engine::GameObject> strip;
        bool onScreen = false;  // this frame
    };
    std::map<std::string, Strip> strips_;  // by ad-unit identifier
};

}  // namespace platform
