// Scrolls its `content` inside its `viewport` by dragging. Released, the content keeps
// moving with its drag speed and slows down (`decelerationRate` is the share of speed left
// after one second); past the content's ends it springs back (elastic), stops (clamped) or
// goes on (unrestricted). Normalized positions run 0..1: vertically 1 is the top.
#pragma once

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<Vector2> onValueChanged;  // the normalized position after each move

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    RectTransform* View() const;
    // Viewport and content bounds in the viewport's own space; the content moved by
    // `delta` and stretched to at least the viewport's size (from its top-left).
    void Bounds(Rect& view, Rect& contentBounds, Vector2 delta = {0, 0}) const;
    // What to add to the content position (moved by `delta`) to bring it back in bounds.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    Vector2 AxisMask() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStart_{0, 0};
    Vector2 previousPosition_{0, 0};
};

}  // namespace engine
