/*
 * Computes where UI rectangles lie and keeps their Transform poses in step with that layout.
 * Queries such as rect() and localToScreen() go through Space and ParentSpace, which recurse up
 * the parents and work from the layout fields, so they see a setter's effect before any sync.
 * Setters and outside pose changes end in NoteLayoutChange, which flags the rectangle and leaves a
 * trail of belowChanged_ flags up to the root. SyncAllPoses follows that trail down through
 * SyncRoot, SyncPoseIn and SyncChildren, writing local positions and clearing the flags as it
 * goes. The file-wide `syncing` flag must be set around pose writes made by the sync itself.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_size.h"

namespace engine {
namespace {

// A root canvas covers the screen: its pivot sits at the screen centre.
bool IsRootCanvas(const RectTransform& rt) {
    const Canvas* canvas = rt.GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas();
}

// Finds the point that anchoredPosition is measured from: the spot at the pivot's fraction between
// the two anchors. With a parent spanning 0 to 200, anchors 0.25 and 0.75 and pivot 0.5, the
// anchors lie at 50 and 150 and the reference at 100. When both anchors coincide, the pivot has no
// effect here.
Vector2 ReferenceIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    const Vector2 anchorLo = parentRect.min() + parentRect.size() * anchorMin;
    const Vector2 anchorHi = parentRect.min() + parentRect.size() * anchorMax;
    return anchorLo + (anchorHi - anchorLo) * pivot;
}

// The rightmost factor applies first: scale, then rotation, then the move to the pivot. As own
// space has the pivot at its origin, scale and rotation leave the pivot where it is.
Matrix2D PivotPlacement(const Transform& t, Vector2 pivotInParent) {
    const Vector3 scale = t.localScale();
    // Most rectangles are not turned: no decomposition of their rotation into angles.
    const bool turned = t.localRotation() != Quaternion(1, 0, 0, 0);
    return Translate2D(pivotInParent) * Rotate2D(turned ? t.localEulerAngles().z : 0.0f) *
           Scale2D({scale.x, scale.y});
}

uint64_t syncVisits = 0;
bool syncing = false;  // the sync's own pose writes are no change to note

}  // namespace

RectTransform::RectTransform() {
    notifiesPoseChange_ = true;
}

// The change flags and syncedRect_ are not copied but start from their defaults, so both flags are
// true and the first sync recomputes the copy. The synced position pair is copied, so that sync
// can still tell whether the pose or the anchored position was moved last.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      Animatable(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      syncedLocalPosition_(other.syncedLocalPosition_),
      syncedAnchoredPosition_(other.syncedAnchoredPosition_) {
    notifiesPoseChange_ = true;
}

// Setting the same value again is no change.
void RectTransform::SetLayoutField(Vector2& field, Vector2 value) {
    if (value != field) {
        field = value;
        NoteLayoutChange();
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SetLayoutField(anchorMin_, value);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SetLayoutField(anchorMax_, value);
}

void RectTransform::SetPivot(Vector2 value) {
    SetLayoutField(pivot_, value);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SetLayoutField(anchoredPosition_, value);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SetLayoutField(sizeDelta_, value);
}

void RectTransform::OnPoseChanged() {
    if (!syncing)
        NoteLayoutChange();
}

// Relies on a rule: when a rectangle has belowChanged_ set, those above it were flagged too, so
// the walk may stop there. Clearing the flag anywhere but in the downward sync could cut a changed
// rectangle off from its root.
void RectTransform::NoteLayoutChange() {
    layoutChanged_ = true;
    // Up to the first rectangle that already knows; a hidden one may have kept its flag
    // from before it was hidden, and showing it notes the change again.
    for (auto* above = ComponentCast<RectTransform>(parent()); above && !above->belowChanged_;
         above = ComponentCast<RectTransform>(above->parent())) {
        above->belowChanged_ = true;
    }
}

// With anchoredPosition 10, sizeDelta 100 and pivot 0.5 this gives 10 - 50 = -40, and offsetMax
// gives 60.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

// Moves the lower-left corner and leaves offsetMax as it was. From offsets -40 and 60 with pivot
// 0.5, setting -20 gives offset 20, sizeDelta 80 and an anchored position of 20 instead of 10, so
// offsetMax is still 20 + 40 = 60. The offset must be computed first, since both setters change
// what offsetMin() returns.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition_ + offset * (Vector2(1, 1) - pivot_));
}

// Mirror of SetOffsetMin: the size grows by the offset and the pivot moves by its own share of it,
// which keeps offsetMin in place.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition_ + offset * pivot_);
}

// Solves size = parent size * anchor span + sizeDelta for the sizeDelta. In a parent 400 wide with
// anchors 0 and 1, a width of 300 needs a delta of -100. The anchored position is untouched, so
// the rectangle grows or shrinks about its pivot.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect parentRect;
    Matrix2D parentToScreen;
    ParentSpace(parentRect, parentToScreen);
    Vector2 delta = sizeDelta_;
    if (horizontal) {
        delta.x = size - parentRect.width * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentRect.height * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetAnchoredPosition({0, 0});
    SetSizeDelta({0, 0});
}

// Calls Space on the parent, which calls ParentSpace again; the recursion ends at a root canvas or
// at a rectangle whose parent is no RectTransform.
void RectTransform::ParentSpace(Rect& parentRect, Matrix2D& parentToScreen) const {
    if (const auto* parentRt = ComponentCast<RectTransform>(parent())) {
        parentRt->Space(parentRect, parentToScreen);
        return;
    }
    // Outside any canvas the parent is the screen at one pixel per unit.
    const Vector2 screen = ScreenSize();
    parentRect = {0, 0, screen.x, screen.y};
    parentToScreen = Matrix2D(1.0f);
}

// Places the pivot by anchoredPosition_ and not by the Transform's local position, so a Transform
// moved by hand shows here only after the next sync. Scale and rotation, in contrast, are read
// from the Transform directly, except on a root canvas, which uses the canvas scale factor.
void RectTransform::Space(Rect& ownRect, Matrix2D& ownToScreen) const {
    Vector2 size;
    if (IsRootCanvas(*this)) {
        const Vector2 screen = ScreenSize();
        const float scale = GetComponent<Canvas>()->scaleFactor();
        // A screen 1920 pixels wide at scale 2 is 960 units wide; the scale in ownToScreen turns
        // the units back into pixels.
        size = screen / scale;
        ownToScreen = Translate2D(screen * pivot_) * Scale2D({scale, scale});
    } else {
        Rect parentRect;
        Matrix2D parentToScreen;
        ParentSpace(parentRect, parentToScreen);
        size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
        const Vector2 reference = ReferenceIn(parentRect, anchorMin_, anchorMax_, pivot_);
        ownToScreen = parentToScreen * PivotPlacement(*this, reference + anchoredPosition_);
    }
    // The pivot is the origin: with width 100 and pivot 0.25 the rectangle runs from -25 to 75.
    ownRect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    Rect r;
    Matrix2D m;
    Space(r, m);
    return r;
}

Matrix2D RectTransform::localToScreen() const {
    Rect r;
    Matrix2D m;
    Space(r, m);
    return m;
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    Rect r;
    Matrix2D m;
    Space(r, m);
    return {TransformPoint2D(m, {r.xMin(), r.yMin()}), TransformPoint2D(m, {r.xMin(), r.yMax()}),
            TransformPoint2D(m, {r.xMax(), r.yMax()}), TransformPoint2D(m, {r.xMax(), r.yMin()})};
}

// For a rotated rectangle this is the axis-aligned box around it, so it can contain points that
// ContainsScreenPoint rejects.
Rect RectTransform::screenRect() const {
    const auto corners = GetScreenCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return TransformPoint2D(glm::inverse(localToScreen()), screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Rect r;
    Matrix2D m;
    Space(r, m);
    // A scale of zero on an axis flattens the rectangle; its matrix then has no inverse, and no
    // point counts as inside.
    if (glm::determinant(m) == 0.0f)
        return false;
    return r.Contains(TransformPoint2D(glm::inverse(m), screenPoint));
}

// The parent test comes before the root canvas test, as in SyncAllPoses, so a canvas below another
// rectangle is placed by its anchors. Passing true makes this rectangle recompute even when no
// flag is set.
void RectTransform::SyncPose() {
    Rect rect;
    Matrix2D toScreen;
    if (ComponentCast<RectTransform>(parent())) {
        ParentSpace(rect, toScreen);
        SyncPoseIn(rect, true);
    } else if (IsRootCanvas(*this)) {
        SyncRoot(true);
    } else {
        // Outside any canvas it is placed by hand: only what lies below follows it.
        Space(rect, toScreen);
        SyncChildren(rect, true);
    }
}

// A root's pose is dictated by screen, pivot and scale factor. Unlike SyncPoseIn, this never takes
// a hand-made move over into the layout but overwrites it, keeping only the local z.
void RectTransform::SyncRoot(bool force) {
    const float scale = GetComponent<Canvas>()->scaleFactor();
    const Vector3 wantedPosition(ScreenSize() * pivot_, localPosition().z);
    const Vector3 wantedScale(scale, scale, 1);
    const Vector2 size = ScreenSize() / scale;
    const Rect own{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const bool resized = force || own != syncedRect_;
    if (resized || layoutChanged_) {
        ++syncVisits;
        syncing = true;
        if (localPosition() != wantedPosition)
            SetLocalPosition(wantedPosition);
        if (localScale() != wantedScale)
            SetLocalScale(wantedScale);
        syncing = false;
        syncedLocalPosition_ = localPosition();
        syncedAnchoredPosition_ = anchoredPosition_;
        syncedRect_ = own;
        layoutChanged_ = false;
    }
    SyncChildren(own, resized);
}

// The children are visited even when this rectangle itself is unchanged, because the call may come
// only from belowChanged_; they then get the rectangle cached by the last sync.
void RectTransform::SyncPoseIn(const Rect& parentRect, bool parentChanged) {
    Rect own = syncedRect_;
    bool resized = false;
    if (layoutChanged_ || parentChanged) {
        ++syncVisits;
        const Vector2 reference = ReferenceIn(parentRect, anchorMin_, anchorMax_, pivot_);
        const Vector3 local = localPosition();
        // Only a pose that moved while the anchored position stood still is taken over; if both
        // changed, the layout wins. With reference 100 and anchored position 10, the synced x is
        // 110. Moving the Transform to 150 makes the anchored position 50, but if it was also set
        // to 30, the Transform goes to 130.
        if (local != syncedLocalPosition_ && anchoredPosition_ == syncedAnchoredPosition_)
            anchoredPosition_ = Vector2(local.x, local.y) - reference;
        const Vector3 wanted(reference + anchoredPosition_, local.z);
        // Without this, the write below would come back through OnPoseChanged, flag this rectangle
        // and its parents again and keep the tree from ever settling.
        syncing = true;
        if (wanted != local)
            SetLocalPosition(wanted);
        syncing = false;
        syncedLocalPosition_ = localPosition();
        syncedAnchoredPosition_ = anchoredPosition_;
        const Vector2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
        own = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        // Compares the rectangle in its own space, so a mere move does not count: children are
        // placed relative to this pivot and follow without a visit.
        resized = own != syncedRect_;
        syncedRect_ = own;
        layoutChanged_ = false;
    }
    SyncChildren(own, resized);
}

void RectTransform::SyncChildren(const Rect& own, bool resized) {
    if (!resized && !belowChanged_)
        return;
    belowChanged_ = false;
    // A hidden page waits: its poses are brought in step on the frame it shows.
    for (Transform* child : children()) {
        auto* rt = ComponentCast<RectTransform>(child);
        // After a resize the shown child rectangles are all visited, as their anchors are
        // fractions of this size; otherwise only the flagged ones.
        if (rt && rt->gameObject().activeSelf() && (resized || rt->NeedsSync()))
            rt->SyncPoseIn(own, resized);
    }
}

void RectTransform::SyncAllPoses() {
    // By index: a canvas made while syncing (none should be) would move the list.
    const auto& canvases = Canvas::allCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        if (!canvas->attached() || canvas->isDestroying() || canvas->gameObject().isTemplate() ||
            !canvas->isRootCanvas())
            continue;
        auto* rt = ComponentCast<RectTransform>(&canvas->transform());
        if (!rt)
            continue;
        if (ComponentCast<RectTransform>(rt->parent())) {
            // Under a rectangle of no canvas it is placed as any child of that rectangle.
            Rect parentRect;
            Matrix2D parentToScreen;
            rt->ParentSpace(parentRect, parentToScreen);
            rt->SyncPoseIn(parentRect, true);
        } else {
            rt->SyncRoot(false);
        }
    }
}

uint64_t RectTransform::poseSyncVisits() {
    return syncVisits;
}

// Accepts exactly one axis letter after the first dot. "m_SizeDelta.x" has its dot at index 11 and
// a size of 13, which fits, while a longer ending such as ".max" is refused by the size test. The
// value goes through the normal setter, so an animated change is flagged for the sync and an equal
// value costs nothing.
bool RectTransform::SetAnimatedProperty(std::string_view property, float value) {
    const bool anchored = property.starts_with("m_AnchoredPosition.");
    if ((!anchored && !property.starts_with("m_SizeDelta.")) ||
        (property.back() != 'x' && property.back() != 'y') ||
        property.size() != property.find('.') + 2)
        return false;
    Vector2 target = anchored ? anchoredPosition_ : sizeDelta_;
    target[property.back() == 'x' ? 0 : 1] = value;
    if (anchored) {
        SetAnchoredPosition(target);
    } else {
        SetSizeDelta(target);
    }
    return true;
}

}  // namespace engine
