// The order the UI draws and catches the pointer in: canvases by sorting order (ties in
// creation order), and within a canvas its graphics in hierarchy order, parents before
// children and earlier siblings before later ones. Later means on top.
#pragma once

#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// What the groups and masks above a graphic do to it.
struct UiState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

// Enabled canvases on active objects that sort on their own, bottom first; allocates
// nothing once `out` has grown.
void CanvasesInDrawOrder(std::vector<Canvas*>& out);
// Every enabled graphic of `canvas` (without nested canvases that sort on their own).
void ForEachGraphic(Canvas& canvas, FunctionRef<void(Graphic&, const UiState&)> visit);
// The state that the groups and masks above (and on) `object` give it.
UiState StateOf(const GameObject& object);

}  // namespace engine
