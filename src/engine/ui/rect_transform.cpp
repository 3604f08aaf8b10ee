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

Vector2 ReferenceIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    const Vector2 anchorLo = parentRect.min() + parentRect.size() * anchorMin;
    const Vector2 anchorHi = parentRect.min() + parentRect.size() * anchorMax;
    return anchorLo + (anchorHi - anchorLo) * pivot;
}

Matrix2D PivotPlacement(const Transform& t, Vector2 pivotInParent) {
    const Vector3 scale = t.localScale();
    return Translate2D(pivotInParent) * Rotate2D(t.localEulerAngles().z) *
           Scale2D({scale.x, scale.y});
}

}  // namespace

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect parentRect;
    Matrix2D parentToScreen;
    ParentSpace(parentRect, parentToScreen);
    if (horizontal) {
        sizeDelta.x = size - parentRect.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentRect.height * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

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

void RectTransform::Space(Rect& ownRect, Matrix2D& ownToScreen) const {
    Vector2 size;
    if (IsRootCanvas(*this)) {
        const Vector2 screen = ScreenSize();
        const float scale = GetComponent<Canvas>()->scaleFactor();
        size = screen / scale;
        ownToScreen = Translate2D(screen * pivot) * Scale2D({scale, scale});
    } else {
        Rect parentRect;
        Matrix2D parentToScreen;
        ParentSpace(parentRect, parentToScreen);
        size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
        const Vector2 reference = ReferenceIn(parentRect, anchorMin, anchorMax, pivot);
        ownToScreen = parentToScreen * PivotPlacement(*this, reference + anchoredPosition);
    }
    ownRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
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
    if (glm::determinant(m) == 0.0f)
        return false;
    return r.Contains(TransformPoint2D(glm::inverse(m), screenPoint));
}

void RectTransform::SyncPose() {
    Rect parentRect;
    Matrix2D parentToScreen;
    ParentSpace(parentRect, parentToScreen);
    SyncPoseIn(parentRect);
}

void RectTransform::SyncPoseIn(const Rect& parentRect) {
    Vector2 size;
    // Below another rectangle it is never a root canvas: no component lookup for those.
    const bool underRect = ComponentCast<RectTransform>(parent()) != nullptr;
    if (!underRect && IsRootCanvas(*this)) {
        const float scale = GetComponent<Canvas>()->scaleFactor();
        const Vector3 wantedPosition(ScreenSize() * pivot, localPosition().z);
        const Vector3 wantedScale(scale, scale, 1);
        if (localPosition() != wantedPosition)
            SetLocalPosition(wantedPosition);
        if (localScale() != wantedScale)
            SetLocalScale(wantedScale);
        size = ScreenSize() / scale;
    } else {
        if (underRect) {
            const Vector2 reference = ReferenceIn(parentRect, anchorMin, anchorMax, pivot);
            const Vector3 local = localPosition();
            if (local != syncedLocalPosition_ && anchoredPosition == syncedAnchoredPosition_)
                anchoredPosition = Vector2(local.x, local.y) - reference;
            const Vector3 wanted(reference + anchoredPosition, local.z);
            if (wanted != local)
                SetLocalPosition(wanted);
        }
        size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
    }
    syncedLocalPosition_ = localPosition();
    syncedAnchoredPosition_ = anchoredPosition;
    const Rect own{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // A hidden page waits: its poses are brought in step on the frame it shows.
    for (Transform* child : children()) {
        auto* rt = ComponentCast<RectTransform>(child);
        if (rt && rt->gameObject().activeSelf())
            rt->SyncPoseIn(own);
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
        if (auto* rt = ComponentCast<RectTransform>(&canvas->transform()))
            rt->SyncPose();
    }
}

bool RectTransform::SetAnimatedProperty(std::string_view property, float value) {
    Vector2* target = nullptr;
    if (property.starts_with("m_AnchoredPosition.")) {
        target = &anchoredPosition;
    } else if (property.starts_with("m_SizeDelta.")) {
        target = &sizeDelta;
    }
    if (!target || (property.back() != 'x' && property.back() != 'y') ||
        property.size() != property.find('.') + 2)
        return false;
    (*target)[property.back() == 'x' ? 0 : 1] = value;
    return true;
}

}  // namespace engine
