/*
 * Moves the content rectangle by changing its anchored position, from drags, from code and from
 * the glide or spring that follows a drag. Bounds measures view and content in the viewport's
 * space, and Offset derives from it the correction that brings the content back in range. The drag
 * handlers record where pointer and content started and place the content from there. LateUpdate
 * measures the speed during a drag and, once released, uses it to move the content on. These paths
 * all end in SetContentPosition, which applies the axis mask and raises the event.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {
namespace {

// How far content dragged `overStretch` past its end shows, for a viewport of `viewSize`.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretch);
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get())
        return v;
    return ComponentCast<RectTransform>(&transform());
}

void ScrollRect::Bounds(Rect& view, Rect& bounds, Vector2 delta) const {
    const RectTransform* v = View();
    const RectTransform* c = content.get();
    view = v ? v->rect() : Rect{};
    if (!v || !c) {
        bounds = view;
        return;
    }
    Vector2 lo(INFINITY);
    Vector2 hi(-INFINITY);
    for (const Vector2& corner : c->GetScreenCorners()) {
        const Vector2 local = v->ScreenToLocal(corner) + delta;
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    // Content smaller than the view is padded to its right and below, so it rests at the top-left
    // and has no scroll range. The padding also means that at most one of the two edge tests per
    // axis in Offset applies.
    if (hi.x - lo.x < view.width)
        hi.x = lo.x + view.width;
    if (hi.y - lo.y < view.height)
        lo.y = hi.y - view.height;
    bounds = Rect::MinMax(lo, hi);
}

// With a view from -100 to 100 and content from -60 to 240, the lower edge has left a gap of 40,
// so the offset is -40. Axes that do not scroll yield 0.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Rect view;
    Rect bounds;
    Bounds(view, bounds, delta);
    Vector2 offset(0, 0);
    if (horizontal) {
        if (bounds.xMin() > view.xMin())
            offset.x = view.xMin() - bounds.xMin();
        if (bounds.xMax() < view.xMax())
            offset.x = view.xMax() - bounds.xMax();
    }
    if (vertical) {
        if (bounds.yMin() > view.yMin())
            offset.y = view.yMin() - bounds.yMin();
        if (bounds.yMax() < view.yMax())
            offset.y = view.yMax() - bounds.yMax();
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c)
        return;
    const Vector2 mask = AxisMask();
    // A locked axis keeps its present position whatever the caller asks for. If nothing changes as
    // a result, no event is raised.
    const Vector2 next = position * mask + c->anchoredPosition() * (Vector2(1, 1) - mask);
    if (next == c->anchoredPosition())
        return;
    c->SetAnchoredPosition(next);
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view;
    Rect bounds;
    Bounds(view, bounds);
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = bounds.size()[axis] - view.size()[axis];
        const float along = view.min()[axis] - bounds.min()[axis];
        // With a view 100 high and content 300 high the excess is 200; content reaching 50 below
        // the view gives 50 / 200 = 0.25. Without a real excess the division would be meaningless,
        // so the result is just 0 or 1.
        result[axis] = excess > 0.001f ? along / excess : (along > 0 ? 1.0f : 0.0f);
    }
    return result;
}

// Inverts normalizedPosition: for 0.25 and an excess of 200 the content's lower edge belongs 50
// below the view's, and the position shifts by the difference. Movement is stopped at the end, or
// a running glide would carry the content away from the value just set.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* c = content.get();
    if (!c)
        return;
    Rect view;
    Rect bounds;
    Bounds(view, bounds);
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = bounds.size()[axis] - view.size()[axis];
        const float wantedMin = view.min()[axis] - value[axis] * excess;
        position[axis] += wantedMin - bounds.min()[axis];
    }
    SetContentPosition(position);
    StopMovement();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    const float dt = Time::unscaledDeltaTime();
    // Unscaled time keeps scrolling alive while the game time is paused. A zero step must leave
    // here, as the speed measurement below divides by dt.
    if (!c || dt <= 0)
        return;
    const Vector2 offset = Offset({0, 0});
    if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // While out of bounds the spring replaces the glide on that axis, starting from the
            // current speed so the motion has no jolt. Speeds below 1 are cut to 0, which lets the
            // content come to rest.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < 1 ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at a rate of 0.135,
                // half a second leaves about 37% of the speed and a full second 13.5%.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1)
                    velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        velocity_ *= AxisMask();
        if (movementType == MovementType::Clamped) {
            // The content has not moved yet, so Offset is given the pending move and answers for
            // the place where it would end up.
            position += Offset(position - c->anchoredPosition());
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const Vector2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends the measured speed in gradually, 20% in a frame of 0.02 s, so one uneven frame
        // before release does not decide the glide.
        velocity_ = glm::mix(velocity_, measured, Mathf::Clamp01(dt * 10));
    }
    // Must stay last: the next frame measures from here, so the difference covers just the
    // dragging done in between.
    previousPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = View();
    if (!v || !content)
        return;
    pointerStartLocal_ = v->ScreenToLocal(data.position);
    contentStart_ = content->anchoredPosition();
    // Without this the first measured speed would include whatever distance the content had moved
    // before the drag.
    previousPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = View();
    RectTransform* c = content.get();
    if (!dragging_ || !v || !c)
        return;
    const Vector2 pointerDelta = v->ScreenToLocal(data.position) - pointerStartLocal_;
    // Uses the whole pointer path since the start and not a step per event, so rounding and rubber
    // banding do not add up over a long drag.
    Vector2 position = contentStart_ + pointerDelta * AxisMask();
    const Vector2 offset = Offset(position - c->anchoredPosition());
    if (movementType == MovementType::Clamped) {
        position += offset;
    } else if (movementType == MovementType::Elastic) {
        const Rect view = v->rect();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // Adding the offset alone would put the content exactly at its end; subtracting
                // the rubber distance lets it show a little beyond. For an offset of -100 in a
                // view of 200 the position changes by -100 + 43 = -57.
                position[axis] += offset[axis] - RubberDelta(offset[axis], view.size()[axis]);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    // The velocity is kept on purpose: LateUpdate starts the glide from it.
    dragging_ = false;
}

}  // namespace engine
