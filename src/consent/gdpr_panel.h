// The consent dialog: body and partner texts from the consent document, the analytics
// and ads toggles, a list of partner links and the accept button.
#pragma once

#include <functional>

#include "consent/gdpr_link_button.h"
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace consent {

class GDPRPanel : public engine::Component {
public:
    engine::Ref<engine::Toggle> _toggleAnalytics;
    engine::Ref<engine::Toggle> _toggleAds;
    engine::Ref<engine::Text> _textMain;
    engine::Ref<engine::Text> _textAnalytics;
    engine::Ref<engine::Text> _textAds;
    engine::Ref<engine::RectTransform> _rectTransformParent;  // receives the link rows
    engine::Ref<GdprLinkButton> _linkTemplate;                // copied once per link line

    // Stores the callback (isAds, isAnalytics), shows the dialog and fills in its texts.
    void ShowPanel(std::function<void(bool, bool)> onConsent);
    void SetTexts();
    // The accept button: reports both toggles and hides the dialog.
    void Accept();

private:
    std::function<void(bool, bool)> _onConsent;
};

}  // namespace consent
