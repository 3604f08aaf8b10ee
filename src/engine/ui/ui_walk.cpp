/*
 * Finds which graphics are shown, in what order, and with what alpha, input flags and clip.
 * CanvasesInDrawOrder lists the canvases that sort on their own, and ForEachGraphic walks one of
 * them depth first. A UiState is built up by Apply, one object at a time from the root down, and
 * each graphic is visited with the state of its own object.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 lo = glm::max(a.min(), b.min());
    // The upper corner never falls below the lower one: x 0..10 and 20..30 give 20..20, an empty
    // clip instead of a negative width.
    const Vector2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return Rect::MinMax(lo, hi);
}

void Apply(const GameObject& object, UiState& state) {
    object.ForEachComponent<CanvasGroup>([&state](const CanvasGroup& group) {
        if (!group.enabled())
            return;
        // Drops what the groups above contributed but keeps the clip. Under a parent at alpha 0.5,
        // a group at 0.5 gives 0.25, or 0.5 when it ignores its parents.
        if (group.ignoreParentGroups) {
            state.alpha = 1.0f;
            state.interactable = true;
            state.blocksRaycasts = true;
        }
        state.alpha *= Mathf::Clamp01(group.alpha);
        state.interactable = state.interactable && group.interactable;
        state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
    });
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    const auto* rt = ComponentCast<RectTransform>(&object.transform());
    if (mask && mask->enabled() && rt) {
        const Rect r = rt->screenRect();
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
}

bool SortsOnItsOwn(const Canvas& canvas) {
    return canvas.overrideSorting || canvas.isRootCanvas();
}

// `state` is passed by value, so a group or mask affects its own subtree and not the siblings
// after it. A nested canvas that sorts on its own ends the walk there, since it gets its own from
// CanvasesInDrawOrder; a disabled one hides its whole subtree.
void Walk(GameObject& object, const Canvas& canvas, UiState state,
          FunctionRef<void(Graphic&, const UiState&)> visit) {
    if (!object.activeInHierarchy())
        return;
    if (const Canvas* own = object.GetComponent<Canvas>(); own && own != &canvas) {
        if (!own->enabled() || SortsOnItsOwn(*own))
            return;
    }
    Apply(object, state);
    object.ForEachComponent<Graphic>([&](Graphic& g) {
        if (g.enabled())
            visit(g, state);
    });
    for (Transform* child : object.transform().children()) {
        Walk(child->gameObject(), canvas, state, visit);
    }
}

}  // namespace

void CanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::allCanvases()) {
        if (c->isActiveAndEnabled() && SortsOnItsOwn(*c))
            out.push_back(c);
    }
    // Insertion sort: stable, allocation-free, and the list is short. Ties keep the order
    // the objects were created in.
    const auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->gameObject().GetInstanceID() < b->gameObject().GetInstanceID();
    };
    for (size_t i = 1; i < out.size(); ++i) {
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j)
            std::swap(out[j], out[j - 1]);
    }
}

namespace {

void ApplyFromRoot(const GameObject& object, UiState& state) {
    // Goes up before applying, so that a group ignoring its parents resets only what came from
    // above it.
    if (const Transform* parent = object.transform().parent())
        ApplyFromRoot(parent->gameObject(), state);
    Apply(object, state);
}

}  // namespace

UiState StateOf(const GameObject& object) {
    UiState state;
    ApplyFromRoot(object, state);
    return state;
}

void ForEachGraphic(Canvas& canvas, FunctionRef<void(Graphic&, const UiState&)> visit) {
    // Starts from the parent's state because Walk applies the canvas's own object itself; counted
    // twice, a group there at alpha 0.5 would give 0.25.
    const Transform* parent = canvas.transform().parent();
    const UiState above = parent ? StateOf(parent->gameObject()) : UiState{};
    Walk(canvas.gameObject(), canvas, above, visit);
}

}  // namespace engine
