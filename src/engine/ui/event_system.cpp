/*
 * Turns mouse state into pointer events for UI handlers. Update does its work on the current
 * system alone: it refreshes pointer_, raycasts on a press or release, then calls Press, Drag and
 * Release in that order, so a press and release within one frame still make a full click. Those
 * three share pointer_, which carries the pressed and dragged objects from frame to frame until
 * Release clears them. Events go out through Send, to the object that HandlerObject found.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

Ref<EventSystem> currentSystem;

// Enabled event systems on active objects.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Initialised at program start to register the hook once, so a world reset does not leave
// currentSystem set.
const bool resetHookAdded = [] {
    World::AddResetHook([] { currentSystem = nullptr; });
    return true;
}();

// Nearest object, starting with `from` itself, that has an active and enabled component
// implementing Handler; null for a null `from` or when nothing up to the top handles it.
template <class Handler>
GameObject* HandlerObject(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (c->isActiveAndEnabled() && ComponentCast<Handler>(c.get()))
                return &t->gameObject();
        }
    }
    return nullptr;
}

// Calls `method` on every handler of `target` itself.
template <class Handler>
void Send(GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    if (!target)
        return;
    // By index with the count taken first: a handler may add components, which wait for
    // the next event; none is removed before the end of the frame.
    const auto& components = target->components();
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i].get();
        auto* handler = ComponentCast<Handler>(c);
        if (!handler || !c->isActiveAndEnabled())
            continue;
        World::Call(*c, "pointer event", [&] { (handler->*method)(data); });
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    // The cached system keeps its place while it is active, even if one created earlier is enabled
    // meanwhile.
    if (EventSystem* system = currentSystem.get(); system && system->isActiveAndEnabled()) {
        return system;
    }
    // The first created of the enabled ones.
    EventSystem* first = nullptr;
    for (EventSystem* system : Enabled()) {
        if (system->isActiveAndEnabled() &&
            (!first || system->gameObject().GetInstanceID() < first->gameObject().GetInstanceID()))
            first = system;
    }
    currentSystem = first;
    return first;
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    if (!currentSystem)
        currentSystem = this;
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    if (currentSystem == this)
        currentSystem = nullptr;
    // A press in progress is dropped without a pointer up or end drag, and its later release is
    // ignored because held_ is false.
    held_ = false;
    pointer_ = {};
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    // Kept between calls: the frame thread raycasts one point at a time.
    static std::vector<Canvas*> canvases;
    CanvasesInDrawOrder(canvases);
    hits.clear();
    int index = 0;
    for (Canvas* canvas : canvases) {
        ForEachGraphic(*canvas, [&](Graphic& g, const UiState& state) {
            // Counted before the filters, so drawIndex is the place among all graphics walked: if
            // the first and third of three are hit, the reversed result holds 3, then 1.
            ++index;
            if (!g.raycastTarget || !state.blocksRaycasts)
                return;
            if (state.clipped && !state.clip.Contains(screenPoint))
                return;
            if (!g.HitTest(screenPoint))
                return;
            hits.push_back({&g.gameObject(), &g, canvas->sortingOrder, index});
        });
    }
    std::reverse(hits.begin(), hits.end());
}

bool EventSystem::IsPointerOverGameObject() const {
    const Vector3 mouse = Input::mousePosition();
    return !RaycastAll({mouse.x, mouse.y}).empty();
}

void EventSystem::Update() {
    if (current() != this)
        return;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    // Must come before position is overwritten; movement while nothing is held counts as zero.
    pointer_.delta = held_ ? position - pointer_.position : Vector2(0, 0);
    pointer_.position = position;
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0) && (held_ || pressed);
    // Only a press and a release need to know what is under the pointer.
    GameObject* over = nullptr;
    if (pressed || released) {
        RaycastAll(position, hits_);
        over = hits_.empty() ? nullptr : hits_.front().gameObject.get();
        pointer_.pointerEnter = over;
    }
    if (pressed)
        Press(over);
    if (held_)
        Drag();
    if (released)
        Release(over);
}

void EventSystem::Press(GameObject* over) {
    held_ = true;
    pointer_.delta = {0, 0};
    pointer_.pressPosition = pointer_.position;
    pointer_.rawPointerPress = over;
    pointer_.dragging = false;
    pointer_.eligibleForClick = true;
    // A down handler anywhere up the chain is preferred to a click handler, even a nearer one.
    // Release clicks only if the object chosen here is also the nearest click handler.
    GameObject* press = HandlerObject<IPointerDownHandler>(over);
    if (!press)
        press = HandlerObject<IPointerClickHandler>(over);
    pointer_.pointerPress = press;
    Send<IPointerDownHandler>(press, pointer_, &IPointerDownHandler::OnPointerDown);
    GameObject* drag = HandlerObject<IDragHandler>(over);
    pointer_.pointerDrag = drag;
    Send<IInitializePotentialDragHandler>(
        drag, pointer_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag() {
    GameObject* drag = pointer_.pointerDrag.get();
    if (!drag)
        return;
    if (!pointer_.dragging) {
        // Distance is from the press point, not the last frame: with threshold 10, a press at
        // (100, 100) and a pointer at (106, 108) is exactly 10 and starts the drag.
        const float moved = glm::length(pointer_.position - pointer_.pressPosition);
        if (moved < float(pixelDragThreshold))
            return;
        pointer_.dragging = true;
        Send<IBeginDragHandler>(drag, pointer_, &IBeginDragHandler::OnBeginDrag);
        // Another object took the drag, so the pressed one gets its pointer up now; clearing
        // pointerPress keeps Release from sending a second one or a click. When one object is
        // both, the press stays and releasing over it still clicks.
        if (GameObject* press = pointer_.pointerPress.get(); press && press != drag) {
            Send<IPointerUpHandler>(press, pointer_, &IPointerUpHandler::OnPointerUp);
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = nullptr;
        }
    }
    if (pointer_.delta != Vector2(0, 0))
        Send<IDragHandler>(drag, pointer_, &IDragHandler::OnDrag);
}

void EventSystem::Release(GameObject* over) {
    held_ = false;
    GameObject* press = pointer_.pointerPress.get();
    Send<IPointerUpHandler>(press, pointer_, &IPointerUpHandler::OnPointerUp);
    // Looked up afresh under the release point, so pressing a button's plain label and releasing
    // on its background still match.
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(over);
    if (press && press == clickTarget && pointer_.eligibleForClick) {
        Send<IPointerClickHandler>(press, pointer_, &IPointerClickHandler::OnPointerClick);
    }
    if (pointer_.dragging) {
        Send<IEndDragHandler>(pointer_.pointerDrag.get(), pointer_, &IEndDragHandler::OnEndDrag);
    }
    // Cleared last because the handlers above receive pointer_ by reference and may read these
    // fields.
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
}

}  // namespace engine
