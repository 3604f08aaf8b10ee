#include "game/new_add_core_text.h"

#include <string>

#include "engine/core/objects.h"

namespace game {

void NewAddCoreText::AddText(int nScore) {
    TextFloatingUp* text = nullptr;
    for (const auto& pooled : _list) {
        if (pooled && !pooled->gameObject().activeSelf()) {
            text = pooled.get();
            break;
        }
    }
    if (!text) {
        if (!textTemplate)
            return;
        text = &engine::Instantiate(*textTemplate, textTemplate->transform().parent());
        _list.emplace_back(text);
    }
    text->SetText(std::to_string(nScore));
    text->gameObject().SetActive(true);
}

}  // namespace game
