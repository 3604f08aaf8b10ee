/*
 * Finds a graphic's rectangle and canvas through its game object, answers pointer hits from that
 * rectangle and lets animation clips write single colour channels by name.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    // A plain Transform gives no rectangle, so this default test then reports no hit.
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

namespace {

// The channel named by "<prefix>.r|g|b|a", or null.
float* Channel(Color& color, std::string_view property, std::string_view prefix) {
    // The length check comes first so that the dot's index exists: "m_Color.g" has 7 + 2
    // characters, with the dot at index 7 and the channel last.
    if (property.size() != prefix.size() + 2 || !property.starts_with(prefix) ||
        property[prefix.size()] != '.')
        return nullptr;
    switch (property.back()) {
        case 'r':
            return &color.r;
        case 'g':
            return &color.g;
        case 'b':
            return &color.b;
        case 'a':
            return &color.a;
        default:
            return nullptr;
    }
}

}  // namespace

bool Graphic::SetAnimatedProperty(std::string_view property, float value) {
    float* channel = Channel(color, property, "m_Color");
    if (!channel)
        channel = Channel(color, property, "color");
    if (!channel)
        return false;
    *channel = value;
    return true;
}

}  // namespace engine
