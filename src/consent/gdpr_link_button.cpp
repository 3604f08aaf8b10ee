/*
 * Shows one line of the link list and opens it on a click. Awake connects the button, and OnClick
 * reads the address back from the label that Initilize filled, so what is shown is what opens.
 */
#include "consent/gdpr_link_button.h"

#include "consent/gdpr_consent.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace consent {

void GdprLinkButton::Initilize(const std::string& text) {
    if (t)
        t->text = text;
}

void GdprLinkButton::OnClick() {
    if (!isLink || !t)
        return;
    std::string address = t->text;
    // The document's lines end in CR LF; the split keeps the CR.
    while (!address.empty() && (address.back() == '\r' || address.back() == ' '))
        address.pop_back();
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        GDPRConsent::Log("Link row is not a web address, not opened: " + address);
        return;
    }
    engine::Application::OpenURL(address);
}

void GdprLinkButton::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.AddListener([self = engine::Ref<GdprLinkButton>(this)] {
            if (self)
                self->OnClick();
        });
    }
}

}  // namespace consent
