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
// at that point: whichever of the two changed since the last frame wins. The layout is set
// through setters, so the sync visits only the rectangles changed since the last frame (and
// those whose parent rectangle changed): an unchanged tree costs one test at its root.
#pragma once

#include <array>
#include <cstdint>

#include "engine/anim/animation_clip.h"
#include "engine/core/transform.h"
#include "engine/ui/matrix_2d.h"

namespace engine {

// Clips may animate "m_AnchoredPosition.x|y" and "m_SizeDelta.x|y".
class RectTransform : public Transform, public Animatable {
public:
    RectTransform();
    // A copy keeps the layout (and what it was last in step with) and is brought in step
    // on its first sync.
    RectTransform(const RectTransform& other);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    // The pivot relative to the anchor reference point.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    // The size minus the size spanned by the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);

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
    // Every shown canvas tree, visiting only what changed; the UI runs it once a frame.
    static void SyncAllPoses();
    // Rectangles brought in step so far (visits of the sync), for tests and benchmarks.
    static uint64_t poseSyncVisits();

    bool SetAnimatedProperty(std::string_view property, float value) override;

private:
    // The parent's rectangle in the parent's own space and its space-to-screen matrix.
    void ParentSpace(Rect& parentRect, Matrix2D& parentToScreen) const;
    // The same for this rectangle, from one walk up the hierarchy.
    void Space(Rect& ownRect, Matrix2D& ownToScreen) const;
    // `parentChanged`: the parent's rectangle differs from the one this was synced in.
    void SyncPoseIn(const Rect& parentRect, bool parentChanged);
    void SyncRoot(bool force);
    void SyncChildren(const Rect& own, bool resized);
    bool NeedsSync() const { return layoutChanged_ || belowChanged_; }
    // Flags this rectangle and tells the rectangles above that something below changed.
    void NoteLayoutChange();
    void SetLayoutField(Vector2& field, Vector2 value);
    void OnPoseChanged() override;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};

    Vector3 syncedLocalPosition_{0, 0, 0};
    Vector2 syncedAnchoredPosition_{0, 0};
    Rect syncedRect_{};          // the own rectangle of the last sync
    bool layoutChanged_ = true;  // own layout or pose changed since the last sync
    bool belowChanged_ = true;   // some rectangle below changed since the last sync
};

}  // namespace engine
