// Shows the last 11 lines given to it in the text element of its child named "text".
#pragma once

#include <deque>
#include <string>

#include "engine/ui/text.h"

namespace foundation {

class UILogger : public engine::Component {
public:
    static constexpr size_t kMaxLines = 11;

    void appendText(const std::string& text);
    void setText(const std::string& text);
    // Shows the lines when the text element is there and active and there is a line.
    void print();

private:
    engine::Text* TextElement();

    std::deque<std::string> _textList;
    engine::Ref<engine::Text> _text;
};

}  // namespace foundation
