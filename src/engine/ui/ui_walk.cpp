/*
 * Pairs graphics with the alpha, interactivity and clip they inherit. CanvasesInDrawOrder yields
 * the canvases, and ForEachGraphic walks one of them, starting from the state StateOf gathers
 * above it. Both StateOf and Walk build state through Apply, from the root downwards, so the two
 * agree on an object's state.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/core/objects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Disjoint rectangles give an empty one, not an inverted one: for x ranges 0..10 and 20..30, lo is
// 20 and hi is raised from 10 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 lo = glm::max(a.min(), b.min());
    const Vector2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return Rect::MinMax(lo, hi);
}

void Apply(const GameObject& object, UiState& state) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled())
            continue;
        // Forgets what ancestors, and earlier groups on this object, contributed; the clip is
        // kept.
        if (group->ignoreParentGroups) {
            state.alpha = 1.0f;
            state.interactable = true;
            state.blocksRaycasts = true;
        }
        state.alpha *= Mathf::Clamp01(group->alpha);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    const auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
    if (mask && mask->enabled() && rt) {
        const Rect r = rt->screenRect();
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
}

bool SortsOnItsOwn(const Canvas& canvas) {
    return canvas.overrideSorting || canvas.isRootCanvas();
}

// `state` is passed by value, so what a child applies never reaches its siblings.
void Walk(GameObject& object, const Canvas& canvas, UiState state,
          const std::function<void(Graphic&, const UiState&)>& visit) {
    if (!object.activeInHierarchy())
        return;
    // A nested canvas that sorts on its own is skipped with its whole subtree, as
    // CanvasesInDrawOrder lists it separately; visiting it here would report its graphics twice.
    if (const Canvas* own = object.GetComponent<Canvas>(); own && own != &canvas) {
        if (!own->enabled() || SortsOnItsOwn(*own))
            return;
    }
    Apply(object, state);
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->enabled())
            visit(*g, state);
    }
    for (Transform* child : object.transform().children()) {
        Walk(child->gameObject(), canvas, state, visit);
    }
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (c->enabled() && SortsOnItsOwn(*c))
            canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

UiState StateOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
    }
    UiState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        Apply(**it, state);
    return state;
}

void ForEachGraphic(Canvas& canvas, const std::function<void(Graphic&, const UiState&)>& visit) {
    const Transform* parent = canvas.transform().parent();
    // Starts at the parent because Walk applies the canvas's own object; including it here would
    // turn a group alpha of 0.5 into 0.25.
    const UiState above = parent ? StateOf(parent->gameObject()) : UiState{};
    Walk(canvas.gameObject(), canvas, above, visit);
}

}  // namespace engine
