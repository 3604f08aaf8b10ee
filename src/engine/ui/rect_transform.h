// A Transform for UI: a rectangle placed by anchors (fractions of the parent rectangle),
// a pivot and an offset, in canvas units. A root canvas spans the whole screen; its units
// are screen pixels divided by the canvas scale factor. Screen space has its origin at the
// bottom-left, like pointer positions. The transform's local scale and its rotation about
// the forward axis apply about the pivot.
//
// The Transform's pose follows the layout once a frame (after LateUpdate): a root canvas
// sits at the screen centre scaled by its scale factor, and every rectangle's local
// position is its pivot in its parent's space, so `position` reads screen pixels. Moving
// the Transform instead (say, an icon flying to a counter) moves the anchored position
// at that point: whichever of the two changed since the last frame wins.
#pragma once

#include <array>

#include "engine/anim/animation_clip.h"
#include "engine/core/transform.h"
#include "engine/ui/matrix_2d.h"

namespace engine {

// Clips may animate "m_AnchoredPosition.x|y" and "m_SizeDelta.x|y".
class RectTransform : public Transform, public Animatable {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};  // pivot relative to the anchor reference point
    Vector2 sizeDelta{100, 100};     // size minus the size spanned by the anchors

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Anchors and offsets that make this rectangle fill its parent.
    void Stretch();

    // The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    // Own space to screen pixels.
    Matrix2D localToScreen() const;
    // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetScreenCorners() const;
    // The screen-pixel bounds of the corners.
    Rect screenRect() const;
    // Whether a screen point falls inside the rectangle (rotation and scale included).
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    // Brings the Transform's pose and the anchored position in step (see above), for this
    // rectangle and everything below it.
    void SyncPose();
    // Every canvas tree; the UI runs it once a frame.
    static void SyncAllPoses();

    bool SetAnimatedProperty(std::string_view property, float value) override;

private:
    // The parent's rectangle in the parent's own space and its space-to-screen matrix.
    void ParentSpace(Rect& parentRect, Matrix2D& parentToScreen) const;
    // The same for this rectangle, from one walk up the hierarchy.
    void Space(Rect& ownRect, Matrix2D& ownToScreen) const;
    void SyncPoseIn(const Rect& parentRect);

    Vector3 syncedLocalPosition_{0, 0, 0};
    Vector2 syncedAnchoredPosition_{0, 0};
};

}  // namespace engine
