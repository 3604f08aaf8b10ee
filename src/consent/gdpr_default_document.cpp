/*
 * Supplies the built-in consent texts used when no downloaded document could be applied.
 * GetDefaultJsonData returns them as ordinary GdprData, so they take the same way through
 * ApplyDocument to the panel, with PartnerLinks assembling the list of addresses.
 */
#include "consent/gdpr_consent.h"

namespace consent {
namespace {

constexpr const char* kPrivacyContact = "privacy@spindrop.example";

constexpr const char* kPartnerPolicies[] = {
    "https://www.spindrop.example/privacy-policy",
    "https://www.applovin.com/privacy/",
    "https://policies.google.com/privacy",
    "https://www.spindrop.example/engine-ads/privacy-policy",
    "https://www.digitalturbine.com/privacy-policy",
    "https://www.facebook.com/privacy/policy/",
    "https://firebase.google.com/support/privacy",
    "https://www.adcolony.com/privacy-policy/",
    "https://www.inmobi.com/privacy-policy/",
    "https://vungle.com/privacy/",
    "https://www.is.com/privacy-policy/",
};

// The panel cuts this text at line feeds into rows. Each address is therefore followed by a row
// holding just a carriage return, and the heading and closing sentences become rows too;
// GdprLinkButton does not open those.
std::string PartnerLinks() {
    std::string text = "Here are links to our partners' privacy policies:\r\n";
    for (const char* address : kPartnerPolicies)
        text += std::string(address) + "\r\n\r\n";
    return text + "How your data makes this game better!\r\nThanks for coming in here!";
}

}  // namespace

GdprData GDPRConsent::GetDefaultJsonData() {
    // The keys must match those GDPRPanel::SetTexts asks for exactly, or the label concerned keeps
    // its previous text.
    return GdprData{{
        {"main_text",
         std::string("Hey! We hope you're excited to try out our game. Before you get started "
                     "though, our team wanted to let you know, upon getting your consent we're "
                     "going to continue improving our app with your device data. Specifically, "
                     "we will be using your device data to optimize the app's mechanics, "
                     "application stability, and showing more relevant ads. If you ever change "
                     "your mind on sharing your data, feel free to go contact us at ") +
             kPrivacyContact + "."},
        {"analytics_text", "Facebook, Google, Tarnwell GmbH"},
        {"ads_text",
         "AppLovin, Google, Fyber, Spindrop Engine Ads, ironSource, Vungle, Inmobi, AdColony "
         "and Facebook"},
        {"links_to_partners", PartnerLinks()},
    }};
}

}  // namespace consent
