/*
 * Gives the menus one look by wrapping the ui_kit helpers with shared colours, corner rounding and
 * text fitting, and fetches their localized texts.
 */
#include "scene/menu_style.h"

#include "engine/core/game_object.h"
#include "game/localized.h"

namespace scene::menu_style {

using namespace ui_kit;

std::string Text(const char* key) {
    return game::Localized(key);
}

// The icon takes 60% of the side, so a button of 100 holds one of 60. Handlers are left to the
// caller.
engine::Button& IconButton(const std::string& name, engine::Transform& parent,
                           engine::Vector2 anchor, engine::Vector2 position, float size,
                           engine::Color color, const std::string& icon) {
    engine::Image& back = Rounded(name, parent, At(anchor, position, {size, size}), color, 2.0f);
    auto& button = back.gameObject().AddComponent<engine::Button>();
    Icon("Icon", back.transform(), At(kCentre, {0, 0}, {size * 0.6f, size * 0.6f}), icon);
    return button;
}

// The shade is created first so that it lies under the card. Contents belong on the returned
// card's transform.
engine::Image& Card(engine::GameObject& box, engine::Vector2 size, engine::Vector2 offset) {
    Fill("Shade", box.transform(), engine::kUiFill, kShade);
    return Rounded("Card", box.transform(), At(kCentre, offset, size), kCard, 2.0f);
}

// The size is an upper bound, since ShrinkToFit may reduce it for long translations.
engine::Text& Caption(const std::string& name, engine::Transform& parent,
                      const ui_kit::Place& place, const std::string& text, int size,
                      engine::Color color, bool bold) {
    engine::Text& label = Label(name, parent, place, text, size, color, bold);
    ShrinkToFit(label);
    return label;
}

}  // namespace scene::menu_style
