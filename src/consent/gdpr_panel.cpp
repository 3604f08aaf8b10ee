/*
 * Fills the consent dialog and reports the player's choice. ShowPanel takes its texts from
 * GDPRConsent::GetString, so the document must be stored before it is called; Accept later hands
 * the toggles to the callback kept from that call.
 */
#include "consent/gdpr_panel.h"

#include <utility>

#include "consent/gdpr_consent.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"

namespace consent {
namespace {

// A key missing from the document leaves the label's present text alone.
void SetLabel(const engine::Ref<engine::Text>& label, const char* key) {
    const std::optional<std::string> text = GDPRConsent::GetString(key);
    if (text && label)
        label->text = *text;
}

}  // namespace

void GDPRPanel::ShowPanel(std::function<void(bool, bool)> onConsent) {
    _onConsent = std::move(onConsent);
    gameObject().SetActive(true);
    SetTexts();
}

void GDPRPanel::SetTexts() {
    SetLabel(_textMain, "main_text");
    SetLabel(_textAnalytics, "analytics_text");
    SetLabel(_textAds, "ads_text");
    const std::optional<std::string> links = GDPRConsent::GetString("links_to_partners");
    if (!links || !_linkTemplate || !_rectTransformParent)
        return;
    for (const std::string& line : SplitAtLineFeeds(*links)) {
        GdprLinkButton& row = engine::Instantiate(*_linkTemplate, &*_rectTransformParent);
        row.Initilize(line);
        // Activated explicitly after its text is set, so an inactive template still yields visible
        // rows.
        row.gameObject().SetActive(true);
    }
}

void GDPRPanel::Accept() {
    // An unassigned toggle counts as a refusal.
    const bool isAds = _toggleAds && _toggleAds->isOn();
    const bool isAnalytics = _toggleAnalytics && _toggleAnalytics->isOn();
    if (_onConsent)
        _onConsent(isAds, isAnalytics);
    gameObject().SetActive(false);
}

}  // namespace consent
