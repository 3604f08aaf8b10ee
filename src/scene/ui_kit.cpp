#include "scene/ui_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/rect_transform.h"

namespace scene::ui_kit {

Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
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
    label.raycastTarget = false;
    label.verticalOverflow = engine::WrapMode::Overflow;  // a tall font in a snug box still shows
    if (bold)
        label.fontStyle = engine::FontStyle::Bold;
    return label;
}

engine::Button& MakeButton(const std::string& name, engine::Transform& parent, const Place& place,
                           engine::Color color, const std::string& label, int size) {
    engine::Image& back = Fill(name, parent, place, color);
    auto& button = back.gameObject().AddComponent<engine::Button>();
    Label("Label", back.transform(), engine::kUiFill, label, size, {1, 1, 1, 1}, true);
    return button;
}

engine::Sprite& PlainSprite(const std::string& name, engine::Color color) {
    if (auto* existing = engine::Resources::Load<engine::Sprite>(name))
        return *existing;
    return engine::Sprite::Create(name, 4, 4, color);
}

}  // namespace scene::ui_kit
