// The pool of floating pass-score texts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/text_floating_up.h"

namespace game {

class NewAddCoreText : public engine::Component {
public:
    engine::Ref<TextFloatingUp> textTemplate;  // scene-set; clones go under its parent
    std::vector<engine::Ref<TextFloatingUp>> _list;

    // The one text the scores take turns on is made before play, so a pass clones nothing.
    void Start() override;
    void AddText(int nScore);
    // "+12", with the streak "x3" beside it once a pass scores a multiple of the level's
    // step (`level` + 1 per platform).
    static std::string PassText(int nScore, int level);
    // The same into `text`, which keeps its storage.
    static void PassText(int nScore, int level, std::string& text);

private:
    TextFloatingUp* Spare();

    std::string passText_;
};

}  // namespace game
