// A blocking message window built in code: a dimmed full screen with a boxed text that
// nothing removes.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace ads {

class UIHelper {
public:
    static constexpr int kSortingOrder = 90;

    static void ShowUnhideableWindow(const std::string& message);
    // A screen-space overlay canvas scaled to the main camera's pixel size.
    static engine::GameObject& CreateCanvas();
    // A w × h rectangle under `parent`; the main camera's pixel size when both are -1.
    static engine::RectTransform& CreateRect(engine::Transform& parent, float w, float h);
    // A 1 × 1 white sprite, made once.
    static engine::Sprite& spriteZero();
};

}  // namespace ads
