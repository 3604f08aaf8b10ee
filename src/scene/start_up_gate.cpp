/*
 * Builds the consent manager with its dialog, the VPN checker and the advertising-id getter as
 * three separate objects. Each is created inactive, given its components and settings, and only
 * then activated, so nothing starts half configured. The dialog is plain UI assembled in code: the
 * helpers create the rectangles and store the texts, toggles and link template in the panel's
 * fields, which is how the panel reaches them. It hangs under the consent object and stays hidden
 * when that object is activated.
 */
#include "scene/start_up_gate.h"

#include <string>

#include "consent/gaid_getter.h"
#include "consent/gdpr_consent.h"
#include "consent/gdpr_link_button.h"
#include "consent/gdpr_panel.h"
#include "consent/vpn_checker_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_placement.h"

namespace scene {
namespace {

using Place = engine::UiPlacement;

// Above the VPN overlay (32767 is the highest a game canvas takes; the dialog is drawn by
// the same UI and must take the player's answer while the gate is up).
constexpr int kConsentSortingOrder = 33000;
// The positions and sizes in the layouts below are in units of this resolution, not in screen
// pixels.
constexpr engine::Vector2 kReferenceResolution{1080, 1920};
constexpr engine::Color kPanelColor{0.13f, 0.15f, 0.2f, 1};
constexpr engine::Color kAccentColor{0.95f, 0.55f, 0.15f, 1};

engine::Text& AddText(const std::string& name, engine::Transform& parent, const Place& place,
                      const std::string& text, int size) {
    auto& label =
        engine::CreateUiRect(name, parent, place).gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = engine::Color::White();
    // Labels let touches through, so a press on a button's caption reaches the button behind it.
    label.raycastTarget = false;
    return label;
}

// A toggle, off (opt-in), with its partner text beside it.
engine::Toggle& AddToggle(const char* name, engine::Transform& parent, float top,
                          const std::string& title, engine::Ref<engine::Text>& partners) {
    // The braces give lower anchor, upper anchor, position, size and pivot. Where the anchors span
    // the parent, the size is added to the parent's: -80 makes the row 1000 wide on a 1080 canvas.
    engine::RectTransform& row = engine::CreateUiRect(
        std::string(name) + "Row", parent, {{0, 1}, {1, 1}, {0, top}, {-80, 220}, {0.5f, 1}});
    // The toggle sits on this square, not on the row, and the texts beside it ignore touches, so
    // only the 90 by 90 box switches it.
    engine::RectTransform& box =
        engine::CreateUiRect(name, row, {{0, 1}, {0, 1}, {0, 0}, {90, 90}, {0, 1}});
    box.gameObject().AddComponent<engine::Image>().color = engine::Color::White();
    // Stretched over the box and 24 smaller, which leaves 12 on each side and a 66 by 66 mark.
    engine::RectTransform& check =
        engine::CreateUiRect("Checkmark", box, {{0, 0}, {1, 1}, {0, 0}, {-24, -24}});
    auto& mark = check.gameObject().AddComponent<engine::Image>();
    mark.color = kAccentColor;
    mark.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
    toggle.graphic = &mark;
    // Sets the starting state without calling change listeners, so building the dialog does not
    // count as a player's choice.
    toggle.SetIsOnWithoutNotify(false);
    AddText("Title", row, {{0, 1}, {1, 1}, {120, 0}, {-120, 60}, {0, 1}}, title, 48);
    // Three lines: the advertising partners' list is long.
    partners = &AddText("Partners", row, {{0, 1}, {1, 1}, {120, -65}, {-120, 150}, {0, 1}}, "", 42);
    return toggle;
}

// Builds a clipped scrolling list and one hidden row that serves as the template for links.
void BuildLinkList(engine::Transform& parent, consent::GDPRPanel& panel) {
    engine::RectTransform& view =
        engine::CreateUiRect("Links", parent, {{0, 0}, {1, 0}, {0, 230}, {-80, 390}, {0.5f, 0}});
    view.gameObject().AddComponent<engine::Image>().color = {1, 1, 1, 0.06f};
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    // Starts with no height and hangs from the top of the view; the fitter below grows it to the
    // height the layout asks for.
    engine::RectTransform& content =
        engine::CreateUiRect("Content", view, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The rows keep their own height of 48 instead of being resized by the layout.
    layout.childControlHeight = false;
    content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::FitMode::PreferredSize;
    scroll.content = &content;
    scroll.viewport = &view;

    engine::RectTransform& row =
        engine::CreateUiRect("LinkRow", content, {{0, 1}, {1, 1}, {0, 0}, {0, 48}});
    // Invisible, but it gives the row's button a surface to take touches, since the label ignores
    // them.
    row.gameObject().AddComponent<engine::Image>().color = {1, 1, 1, 0};
    row.gameObject().AddComponent<engine::Button>();
    auto& link = row.gameObject().AddComponent<consent::GdprLinkButton>();
    link.isLink = true;
    engine::Text& label = AddText("Label", row, engine::kUiFill, "", 28);
    label.color = {0.55f, 0.75f, 1, 1};
    link.t = &label;
    // The template itself must not show as an empty row.
    row.gameObject().SetActive(false);
    panel._rectTransformParent = &content;
    panel._linkTemplate = &link;
}

void BuildAccept(engine::Transform& parent, consent::GDPRPanel& panel) {
    engine::RectTransform& rt = engine::CreateUiRect(
        kGdprAcceptName, parent, {{0.5f, 0}, {0.5f, 0}, {0, 60}, {480, 140}, {0.5f, 0}});
    rt.gameObject().AddComponent<engine::Image>().color = kAccentColor;
    auto& button = rt.gameObject().AddComponent<engine::Button>();
    AddText("Label", rt, engine::kUiFill, "Accept", 56).alignment =
        engine::TextAnchor::MiddleCenter;
    // Holds the panel through a Ref and tests it at the press, so a press with no panel left does
    // nothing.
    button.onClick.AddListener([target = engine::Ref<consent::GDPRPanel>(&panel)] {
        if (target)
            target->Accept();
    });
}

void BuildConsentPanel(engine::Transform& owner) {
    engine::GameObject& root = engine::GameObject::Create("GDPRPanel", &owner);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = kConsentSortingOrder;
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReferenceResolution;
    // The dialog is laid out for the whole reference height: a wider screen (3:4) gets a
    // taller canvas instead of rows that overlap.
    scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
    // Added before the widgets because the helpers below write into its fields.
    auto& panel = root.AddComponent<consent::GDPRPanel>();

    engine::RectTransform& back =
        engine::CreateUiRect("Background", root.transform(), engine::kUiFill);
    back.gameObject().AddComponent<engine::Image>().color = kPanelColor;
    // The blocks are stacked by hand. On a canvas 1920 high, measured from the top, this text
    // covers 60 to 780, the toggle rows 800 to 1020 and 1040 to 1260, the links 1300 to 1690 and
    // the button 1720 to 1860. Making one taller means moving its neighbours.
    engine::Text& main =
        AddText("MainText", back, {{0, 1}, {1, 1}, {0, -60}, {-80, 720}, {0.5f, 1}},
                "We would like your consent to use your device data.", 44);
    panel._textMain = &main;
    // AddToggle returns the toggle and fills the partner text through its last argument, so one
    // call sets both fields.
    panel._toggleAnalytics =
        &AddToggle(kGdprToggleAnalyticsName, back, -800, "Analytics", panel._textAnalytics);
    panel._toggleAds =
        &AddToggle(kGdprToggleAdsName, back, -1040, "Personalised ads", panel._textAds);
    BuildLinkList(back, panel);
    BuildAccept(back, panel);
    // The dialog's own flag is off, so activating the parent later does not show it; it has to be
    // activated itself.
    root.SetActive(false);
}

void BuildConsent() {
    engine::GameObject& object = engine::GameObject::Create("GDPRConsent");
    // Kept inactive until the panel exists below it, so the manager finds its dialog in place when
    // it starts.
    object.SetActive(false);
    object.AddComponent<consent::GDPRConsent>();
    BuildConsentPanel(object.transform());
    object.SetActive(true);
}

}  // namespace

void BuildStartUpGate() {
    // The consent manager stands for all three objects: while it lives, none of them is built
    // again.
    if (consent::GDPRConsent::instance())
        return;
    BuildConsent();

    engine::GameObject& vpn = engine::GameObject::Create("VpnCheckerController");
    vpn.SetActive(false);
    auto& checker = vpn.AddComponent<consent::VpnCheckerController>();
    checker.isLog = true;
    // Filled in before activation, so the checker has its list from the start.
    checker.packages = {"org.example.tunnelkit", "net.example.privateroute",
                        "com.example.shieldvpn"};
    vpn.SetActive(true);

    engine::GameObject& ids = engine::GameObject::Create("GAIDGetter");
    ids.SetActive(false);
    ids.AddComponent<consent::GAIDGetter>().isLog = true;
    ids.SetActive(true);
}

}  // namespace scene
