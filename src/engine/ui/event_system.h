// Routes the primary pointer to the UI. Each frame (in its Update) it finds the top-most
// raycast target under the pointer and sends, to the handler on it or its nearest ancestor
// that has one: pointer down when pressed; on release, pointer up to the pressed object
// and a click when the release is over that same object. Moving further than the drag
// threshold while held starts a drag on the nearest drag handler; a drag taken by another
// object than the pressed one ends the press (no click). Only the current event system
// (the first enabled one) routes.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    int drawIndex = 0;  // position in the whole UI's draw order
};

class EventSystem : public Component {
public:
    // Pixels the pointer must travel while held before a drag starts.
    int pixelDragThreshold = 10;

    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Raycast targets under a screen point, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The same into `hits`, whose storage is reused.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);
    // Whether the pointer is over a raycast target now.
    bool IsPointerOverGameObject() const;
    const PointerEventData& pointerData() const { return pointer_; }

private:
    void Press(GameObject* over);
    void Drag();
    void Release(GameObject* over);

    PointerEventData pointer_;
    std::vector<RaycastResult> hits_;  // under the last press or release; kept for its storage
    bool held_ = false;
};

}  // namespace engine
