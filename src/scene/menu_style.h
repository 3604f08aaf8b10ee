// The menus' palette and placement helpers, shared by the menu and second-box builders.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "meta/ui.h"
#include "scene/ui_kit.h"

namespace scene::menu_style {

inline constexpr engine::Color kShade{0.05f, 0.06f, 0.12f, 0.72f};
inline constexpr engine::Color kCard{0.12f, 0.14f, 0.26f, 0.97f};
inline constexpr engine::Color kCardLight{0.2f, 0.23f, 0.4f, 1};
inline constexpr engine::Color kOrange{0.98f, 0.52f, 0.18f, 1};
inline constexpr engine::Color kGreen{0.25f, 0.78f, 0.45f, 1};
inline constexpr engine::Color kBlue{0.28f, 0.55f, 0.98f, 1};
inline constexpr engine::Color kRed{0.9f, 0.3f, 0.35f, 1};
inline constexpr engine::Color kGrey{0.45f, 0.47f, 0.55f, 1};
inline constexpr engine::Color kGold{1.0f, 0.83f, 0.25f, 1};
inline constexpr engine::Color kPale{0.8f, 0.85f, 1, 1};
// The smallest control a finger hits surely: 48 dp, three canvas units to the dp.
inline constexpr float kTapSize = 144;
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.2f, 0.16f, 0.38f, 1};  // dark text over the pale sky
inline constexpr engine::Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};

// A square button with an icon, `size` units wide.
engine::Button& IconButton(const std::string& name, engine::Transform& parent,
                           engine::Vector2 anchor, engine::Vector2 position, float size,
                           engine::Color color, const std::string& icon);
// A dimmed full-screen box with a rounded card of `size` in the middle; returns the card.
engine::Image& Card(engine::GameObject& box, engine::Vector2 size, engine::Vector2 offset = {0, 0});
// A localised label shrunk to fit.
engine::Text& Caption(const std::string& name, engine::Transform& parent,
                      const ui_kit::Place& place, const std::string& text, int size,
                      engine::Color color = kWhite, bool bold = false);

// The text of a localisation key in the player's language.
std::string Text(const char* key);

// Runs `action` on the UI at a tap, while the UI still exists.
template <class F>
void OnTap(engine::Button& button, meta::UI& ui, F action) {
    engine::Ref<meta::UI> owner(&ui);
    button.onClick.AddListener([owner, action] {
        if (owner)
            action(*owner);
    });
}

}  // namespace scene::menu_style
