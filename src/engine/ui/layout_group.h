// Layout groups place their active children (RectTransforms) every LateUpdate, and once
// when they start: children are anchored to the group's top-left corner and positioned
// from there. A ContentSizeFitter on the group's object sizes it to what the children need;
// on an object with a Text and no group, to what the text needs on one line.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Start() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

    // Places the children now.
    virtual void SetLayout() = 0;
    // The size the children need, padding included, in the group's units.
    virtual Vector2 preferredSize() const = 0;

protected:
    RectTransform* Self() const;
    // The active children; the list is the group's own, kept between frames so a layout
    // each frame allocates nothing.
    const std::vector<RectTransform*>& LaidOutChildren() const;
    // Puts a child's top-left corner `topLeft` below and right of the group's top-left.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
    // Share (0, 0.5 or 1) of free space left of and above the children, by alignment.
    Vector2 AlignmentShare() const;

private:
    mutable std::vector<RectTransform*> children_;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    Vector2 preferredSize() const override;

private:
    std::vector<Vector2> sizes_;  // kept between layouts
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 preferredSize() const override;
    // Columns and rows for `count` children.
    void GridShape(int count, int& columns, int& rows) const;
};

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void LateUpdate() override;
};

}  // namespace engine
