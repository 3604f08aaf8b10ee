// Small builders for UI trees in tests: a canvas on the whole screen, rectangles placed by
// anchors, and pointer gestures pushed through the engine's input.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace spindrop::test {

inline engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
    engine::Vector2 pivot{0.5f, 0.5f};
};

inline engine::RectTransform& MakeRect(const std::string& name, engine::Component& parent,
                                       const Placement& p = {}) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.anchoredPosition = p.position;
    rt.sizeDelta = p.size;
    rt.pivot = p.pivot;
    return rt;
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
