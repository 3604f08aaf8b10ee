/*
 * Fills the overlay's empty references on waking, building a counter or looking up the log view
 * among its children.
 */
#include "foundation/ui_debug.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace foundation {

void UIDebug::Awake() {
    if (!_fps && !transform().Find("FPS")) {
        engine::GameObject& counter = engine::GameObject::Create("FPS", &transform());
        auto& rect = counter.AddComponent<engine::RectTransform>();
        // Both anchors sit at the parent's top-left corner, so the offset means 150 right and 120
        // down.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetSizeDelta({200, 50});
        rect.SetAnchoredPosition({150, -120});
        _fps = &counter.AddComponent<UIFPS>();
    }
    if (!_logger) {
        if (engine::Transform* view = transform().Find("Log")) {
            _logger = view->gameObject().GetComponent<UILogger>();
        }
    }
}

}  // namespace foundation
