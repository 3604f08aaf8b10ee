#include "game/new_add_core_text.h"

#include <string>

#include "engine/core/objects.h"
#include "game/base.h"

namespace game {

std::string NewAddCoreText::PassText(int nScore, int level) {
    const int step = level + 1;
    const int streak = step > 0 ? nScore / step : 0;
    std::string text = "+" + std::to_string(nScore);
    if (streak >= 2)
        text += " <color=#d83c00ff>x" + std::to_string(streak) + "</color>";
    return text;
}

void NewAddCoreText::AddText(int nScore) {
    // One score at a time: the newest takes the place of one still rising, so none pile up.
    TextFloatingUp* text = nullptr;
    for (const auto& pooled : _list) {
        if (!pooled)
            continue;
        pooled->gameObject().SetActive(false);
        if (!text)
            text = pooled.get();
    }
    if (!text) {
        if (!textTemplate)
            return;
        text = &engine::Instantiate(*textTemplate, textTemplate->transform().parent());
        _list.emplace_back(text);
    }
    text->SetText(PassText(nScore, Base::currentLevel));
    text->gameObject().SetActive(true);
}

}  // namespace game
