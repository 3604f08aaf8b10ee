// The pool of floating pass-score texts.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/text_floating_up.h"

namespace game {

class NewAddCoreText : public engine::Component {
public:
    engine::Ref<TextFloatingUp> textTemplate;  // scene-set; clones go under its parent
    std::vector<engine::Ref<TextFloatingUp>> _list;

    void AddText(int nScore);
};

}  // namespace game
