// Immediate-mode GUI for diagnostics, called from Component::OnGUI: each call draws at
// once over the UI of this frame. Rectangles are screen pixels from the top-left corner,
// as immediate-mode GUIs go. Outside a rendered frame (headless) calls draw nothing.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/ui/text.h"

namespace engine {

struct GUIStyle {
    std::string font = "DejaVuSans";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool richText = true;
};

class GUI {
public:
    // `rect` is x, y from the top-left of the screen, y growing downwards.
    static void Label(const Rect& rect, const std::string& text, const GUIStyle& style = {});
    // A plain rectangle, for backgrounds.
    static void Box(const Rect& rect, const Color& color);
};

}  // namespace engine
