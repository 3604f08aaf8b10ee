/*
 * Computes positions and sizes for the children of vertical and grid groups, and fits an object's
 * size to its group or text. Both groups gather their active children, work in coordinates that
 * run right and down from the top-left corner, and hand each result to Place, which converts it to
 * anchors and pivot. The fitter reads the preferred size from the same spacing, padding and grid
 * shape that the layout uses, so the two must stay in step.
 */
#include "engine/ui/layout_group.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

RectTransform* LayoutGroup::Self() const {
    return ComponentCast<RectTransform>(&transform());
}

const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() const {
    // Each call refills the one shared list, so a returned reference shows the newest result and
    // must not be kept across another call.
    children_.clear();
    for (Transform* child : transform().children()) {
        auto* rt = ComponentCast<RectTransform>(child);
        if (rt && child->gameObject().activeSelf())
            children_.push_back(rt);
    }
    return children_;
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    // With both anchors at the top-left, the position runs from that corner to the child's pivot,
    // y upwards. A 100 x 40 child at (10, 20) with a centred pivot gets (60, -40).
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(
        {topLeft.x + size.x * child.pivot().x, -(topLeft.y + size.y * (1 - child.pivot().y))});
}

Vector2 LayoutGroup::AlignmentShare() const {
    // Relies on the anchor values running in rows of three from the upper left: 5 gives column 2
    // and row 1, so (1, 0.5).
    const int a = int(childAlignment);
    return {float(a % 3) * 0.5f, float(a / 3) * 0.5f};
}

void VerticalLayoutGroup::SetLayout() {
    RectTransform* self = Self();
    if (!self)
        return;
    const Rect area = self->rect();
    const Vector2 inner(area.width - padding.left - padding.right,
                        area.height - padding.top - padding.bottom);
    const auto& children = LaidOutChildren();
    // Must come before the spacing sum, as `children.size() - 1` is unsigned and would wrap round
    // on an empty list.
    if (children.empty())
        return;
    std::vector<Vector2>& sizes = sizes_;
    sizes.clear();
    float used = spacing * float(children.size() - 1);
    for (RectTransform* child : children) {
        Vector2 size = child->rect().size();
        if (childControlWidth && childForceExpandWidth)
            size.x = inner.x;
        sizes.push_back(size);
        used += size.y;
    }
    // Two children 20 high with spacing 10 use 50 of 100, so each grows by 25 to 45. The next
    // layout reads those heights back, finds no free space and leaves them alone.
    if (childControlHeight && childForceExpandHeight && used < inner.y) {
        const float extra = (inner.y - used) / float(children.size());
        for (Vector2& size : sizes)
            size.y += extra;
        used = inner.y;
    }
    const Vector2 share = AlignmentShare();
    // Children too tall for the group start at the top padding whatever the alignment.
    float y = padding.top + std::max(0.0f, inner.y - used) * share.y;
    for (size_t i = 0; i < children.size(); ++i) {
        const float x = padding.left + (inner.x - sizes[i].x) * share.x;
        Place(*children[i], {x, y}, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

Vector2 VerticalLayoutGroup::preferredSize() const {
    float width = 0;
    float height = 0;
    const auto& children = LaidOutChildren();
    for (RectTransform* child : children) {
        const Vector2 size = child->rect().size();
        width = std::max(width, size.x);
        height += size.y;
    }
    // An empty group needs just its padding; the check also keeps the unsigned subtraction from
    // wrapping.
    if (!children.empty())
        height += spacing * float(children.size() - 1);
    return {width + padding.left + padding.right, height + padding.top + padding.bottom};
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    const int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need 3 columns.
        columns = std::max(1, (count + fixed - 1) / fixed);
    } else {
        const RectTransform* self = Self();
        const float width = self ? self->rect().width - padding.left - padding.right : 0;
        // The last column needs no gap after it, hence the added spacing: 320 wide with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a
        // column that fits exactly.
        columns =
            std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    // No more columns than children, so alignment moves the block that is really occupied. Both
    // counts stay at least 1, as SetLayout divides by them.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    rows = std::max(1, (count + columns - 1) / columns);
    // 4 children in 3 fixed rows get 2 columns, which alone would give 2 rows; the fixed count is
    // restored.
    if (constraint == GridConstraint::FixedRowCount)
        rows = fixed;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = Self();
    if (!self)
        return;
    const auto& children = LaidOutChildren();
    int columns = 1;
    int rows = 1;
    GridShape(int(children.size()), columns, rows);
    const Rect area = self->rect();
    const Vector2 inner(area.width - padding.left - padding.right,
                        area.height - padding.top - padding.bottom);
    const Vector2 block(float(columns) * cellSize.x + float(columns - 1) * spacing.x,
                        float(rows) * cellSize.y + float(rows - 1) * spacing.y);
    const Vector2 start =
        Vector2(padding.left, padding.top) + glm::max(inner - block, Vector2(0)) * AlignmentShare();
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = int(i);
        // With 3 columns, a horizontal start puts index 4 at column 1, row 1. A vertical start
        // fills each column downwards first, so it divides by rows.
        const int column = startAxis == GridAxis::Horizontal ? index % columns : index / rows;
        const int row = startAxis == GridAxis::Horizontal ? index / columns : index % rows;
        const Vector2 cell{float(column), float(row)};
        Place(*children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

Vector2 GridLayoutGroup::preferredSize() const {
    int columns = 1;
    int rows = 1;
    GridShape(int(LaidOutChildren().size()), columns, rows);
    return {
        padding.left + padding.right + float(columns) * cellSize.x + float(columns - 1) * spacing.x,
        padding.top + padding.bottom + float(rows) * cellSize.y + float(rows - 1) * spacing.y};
}

void ContentSizeFitter::LateUpdate() {
    auto* self = ComponentCast<RectTransform>(&transform());
    if (!self)
        return;
    Vector2 wanted;
    // A group takes precedence over a text. Both axes are measured before either is resized, so a
    // flexible grid's new width affects its height only at the next update.
    if (const LayoutGroup* group = GetComponent<LayoutGroup>())
        wanted = group->preferredSize();
    else if (const Text* text = GetComponent<Text>())
        wanted = {text->preferredWidth(), text->preferredHeight()};
    else
        return;
    if (horizontalFit == FitMode::PreferredSize)
        self->SetSizeWithCurrentAnchors(true, wanted.x);
    if (verticalFit == FitMode::PreferredSize)
        self->SetSizeWithCurrentAnchors(false, wanted.y);
}

}  // namespace engine
