// A UI text element. Rich-text colour spans (<color=#rrggbbaa>...</color>) are honoured
// when `supportRichText` is set.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class WrapMode { Wrap, Overflow };

class Text : public Component {
public:
    std::string text;
    std::string font = "DejaVuSans";  // font family; CJK falls back automatically
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    WrapMode horizontalOverflow = WrapMode::Wrap;
    WrapMode verticalOverflow = WrapMode::Wrap;
    Color color = Color::Black();
    bool supportRichText = true;
    bool raycastTarget = false;
};

}  // namespace engine
