/*
 * Shows the score of a pass as floating text that AddText builds, sets and switches on. Spare
 * hides whatever is still showing and hands back one text for reuse, cloning the template only
 * when the list holds no live one.
 */
#include "game/new_add_core_text.h"

#include <string>

#include "engine/core/objects.h"
#include "game/base.h"

namespace game {

std::string NewAddCoreText::PassText(int nScore, int level) {
    std::string text;
    PassText(nScore, level, text);
    return text;
}

void NewAddCoreText::PassText(int nScore, int level, std::string& text) {
    const int step = level + 1;
    // Integer division drops the remainder: 12 at level 3 has step 4 and gives "x3", while 7 gives
    // 1 and no suffix. A step of zero or less counts as no streak, which avoids dividing by zero.
    const int streak = step > 0 ? nScore / step : 0;
    text.assign("+").append(std::to_string(nScore));
    if (streak >= 2)
        text.append(" <color=#d83c00ff>x").append(std::to_string(streak)).append("</color>");
}

void NewAddCoreText::Start() {
    if (TextFloatingUp* text = Spare())
        text->gameObject().SetActive(false);
}

// One score at a time: the newest takes the place of one still rising, so none pile up.
TextFloatingUp* NewAddCoreText::Spare() {
    TextFloatingUp* text = nullptr;
    for (const auto& pooled : _list) {
        if (!pooled)
            continue;
        pooled->gameObject().SetActive(false);
        if (!text)
            text = pooled.get();
    }
    if (!text && textTemplate) {
        text = &engine::Instantiate(*textTemplate, textTemplate->transform().parent());
        _list.emplace_back(text);
    }
    return text;
}

void NewAddCoreText::AddText(int nScore) {
    TextFloatingUp* text = Spare();
    if (!text)
        return;
    PassText(nScore, Base::currentLevel, passText_);
    text->SetText(passText_);
    text->gameObject().SetActive(true);
}

}  // namespace game
