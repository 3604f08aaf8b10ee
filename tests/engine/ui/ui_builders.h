// Small builders for UI trees in tests: a canvas on the whole screen, rectangles placed by
// anchors, and pointer gestures pushed through the engine's input.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_placement.h"

namespace spindrop::test {

inline engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

using Placement = engine::UiPlacement;

inline engine::RectTransform& MakeRect(const std::string& name, engine::Component& parent,
                                       const Placement& p = {}) {
    return engine::CreateUiRect(name, parent.transform(), p);
}

inline void PointerDown(engine::Vector2 at) {
    engine::Input::PushMouseButton(0, true, at);
}
inline void PointerUp(engine::Vector2 at) {
    engine::Input::PushMouseButton(0, false, at);
}
inline void PointerMove(engine::Vector2 at) {
    engine::Input::PushMouseMove(at);
}

}  // namespace spindrop::test
