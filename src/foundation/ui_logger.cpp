/*
 * Keeps the lines apart from the text element and rebuilds the whole text at each change.
 */
#include "foundation/ui_logger.h"

#include "engine/core/game_object.h"

namespace foundation {

void UILogger::appendText(const std::string& text) {
    // Trimmed before the push, so the list never exceeds the limit.
    if (_textList.size() >= kMaxLines)
        _textList.pop_front();
    _textList.push_back(text);
    print();
}

void UILogger::setText(const std::string& text) {
    _textList.clear();
    _textList.push_back(text);
    print();
}

void UILogger::print() {
    engine::Text* element = TextElement();
    // Lines given while the element is missing or inactive stay stored and appear with the next
    // print that finds it active.
    if (!element || !element->isActiveAndEnabled() || _textList.empty())
        return;
    std::string shown;
    for (const std::string& line : _textList)
        shown += line + "\n";
    element->text = std::move(shown);
}

// Looked up on first use, so the child may be added after this component.
engine::Text* UILogger::TextElement() {
    if (!_text) {
        if (engine::Transform* child = transform().Find("text")) {
            _text = child->gameObject().GetComponent<engine::Text>();
        }
    }
    return _text.get();
}

}  // namespace foundation
