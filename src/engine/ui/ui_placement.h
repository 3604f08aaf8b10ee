// Building UI objects in code: where a rectangle sits in its parent, and one call that
// creates a UI object placed so.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct UiPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{0, 0};  // anchored position
    Vector2 size{100, 100};  // size delta
    Vector2 pivot{0.5f, 0.5f};
};

// Stretched over the whole parent.
inline constexpr UiPlacement kUiFill{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

// Sets every layout field of `rect` from `placement`.
void Place(RectTransform& rect, const UiPlacement& placement);

// A new object under `parent` with a RectTransform placed as asked.
RectTransform& CreateUiRect(const std::string& name, Transform& parent,
                            const UiPlacement& placement = {});

}  // namespace engine
