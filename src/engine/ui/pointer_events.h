// What the event system tells UI components about the primary pointer. A component takes
// part by also deriving from the handler interfaces it needs; the event system finds the
// handler on the hit object or the nearest ancestor that has one.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position{0, 0};           // screen pixels, origin bottom-left
    Vector2 delta{0, 0};              // since the previous frame
    Vector2 pressPosition{0, 0};      // where the pointer went down
    Ref<GameObject> pointerEnter;     // the top-most object under the last press or release
    Ref<GameObject> rawPointerPress;  // the top-most object when the pointer went down
    Ref<GameObject> pointerPress;     // the object handling press and click
    Ref<GameObject> pointerDrag;      // the object handling drags
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Told when the pointer goes down on a drag handler, before any drag starts.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
