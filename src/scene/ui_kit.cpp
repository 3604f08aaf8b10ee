/*
 * Builds canvas widgets in layers: Panel makes the bare rectangle, Fill and Label put a graphic on
 * it, Rounded and Icon refine a Fill, and MakeButton combines a Rounded back with a Label. The two
 * sprite makers at the end first look in the engine's resources by name, so a name must stand for
 * one icon and colour: a second call with another colour gets the first sprite back.
 */
#include "scene/ui_kit.h"

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/rect_transform.h"

namespace scene::ui_kit {

Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    // Both anchors are the same point, so the size is absolute and does not follow the parent's.
    return {anchor, anchor, position, size, {0.5f, 0.5f}};
}

engine::GameObject& Panel(const std::string& name, engine::Transform& parent, const Place& place) {
    return engine::CreateUiRect(name, parent, place).gameObject();
}

engine::Image& Fill(const std::string& name, engine::Transform& parent, const Place& place,
                    engine::Color color) {
    auto& image = Panel(name, parent, place).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, const Place& place,
                    const std::string& text, int size, engine::Color color, bool bold) {
    auto& label = Panel(name, parent, place).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // Leaves presses to whatever lies behind the text, such as MakeButton's back.
    label.raycastTarget = false;
    label.verticalOverflow = engine::WrapMode::Overflow;  // a tall font in a snug box still shows
    if (bold)
        label.fontStyle = engine::FontStyle::Bold;
    return label;
}

engine::Image& Rounded(const std::string& name, engine::Transform& parent, const Place& place,
                       engine::Color color, float cornerScale) {
    engine::Image& image = Fill(name, parent, place, color);
    if (engine::Sprite* panel = engine::Sprite::Load("ui_panel")) {
        // The outer 24 pixels on each side form the corners and edges; slicing keeps the corners
        // in shape while the middle stretches.
        panel->border = {24, 24, 24, 24};
        image.sprite = panel;
        image.type = engine::ImageType::Sliced;
        // The multiplier works inversely: a cornerScale of 2 gives 0.5 and corners drawn twice as
        // large. It must be above zero.
        image.pixelsPerUnitMultiplier = 1.0f / cornerScale;
    }
    return image;
}

engine::Image& Icon(const std::string& name, engine::Transform& parent, const Place& place,
                    const std::string& icon, engine::Color color) {
    engine::Image& image = Fill(name, parent, place, color);
    // With an empty name the image stays a plain rectangle in `color`, and a sprite can be set
    // later.
    if (!icon.empty())
        image.sprite = engine::Sprite::Load("icon_" + icon);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

void ShrinkToFit(engine::Text& label, int smallest) {
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = smallest;
}

void ShrinkToFitBox(engine::Text& label, int smallest) {
    ShrinkToFit(label, smallest);
    // Replaces the Overflow set by Label, under which text too tall for the box would simply run
    // past it.
    label.verticalOverflow = engine::WrapMode::Wrap;
}

engine::Button& MakeButton(const std::string& name, engine::Transform& parent, const Place& place,
                           engine::Color color, const std::string& label, int size) {
    engine::Image& back = Rounded(name, parent, place, color, 2.0f);
    auto& button = back.gameObject().AddComponent<engine::Button>();
    // Fills the back but is 40 narrower, 20 on each side: a button 480 wide leaves 440 for the
    // text.
    engine::Text& text = Label("Label", back.transform(), {{0, 0}, {1, 1}, {0, 0}, {-40, 0}}, label,
                               size, {1, 1, 1, 1}, true);
    ShrinkToFit(text);
    return button;
}

engine::Sprite* TintedIcon(const std::string& name, const std::string& icon, engine::Color color) {
    if (auto* existing = engine::Resources::Load<engine::Sprite>(name))
        return existing;
    const engine::Sprite* base = engine::Sprite::Load("icon_" + icon);
    // Nothing is registered when the icon is missing, so a later call tries again; callers must
    // expect null.
    if (!base)
        return nullptr;
    // A copy, so the shared base icon keeps its own colours.
    std::vector<uint8_t> pixels = base->texels();
    const float tint[4] = {color.r, color.g, color.b, color.a};
    // The bytes run red, green, blue, alpha, so i % 4 picks the channel, and adding 0.5 rounds to
    // nearest: 255 * 0.55 = 140.25 becomes 140. The tint has to stay within 0 to 1, or the result
    // no longer fits a byte.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(float(pixels[i]) * tint[i % 4] + 0.5f);
    auto sprite =
        std::make_unique<engine::Sprite>(name, base->width(), base->height(), std::move(pixels));
    // The resources take ownership; the caller gets a pointer it must not delete.
    return &engine::Resources::Add(name, std::move(sprite));
}

engine::Sprite& PlainSprite(const std::string& name, engine::Color color) {
    if (auto* existing = engine::Resources::Load<engine::Sprite>(name))
        return *existing;
    return engine::Sprite::Create(name, 4, 4, color);
}

}  // namespace scene::ui_kit
