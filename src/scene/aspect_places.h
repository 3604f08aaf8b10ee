// Places controls by the screen's shape: on screens wider than 2:3 (a 3:4 tablet) they go
// to their wide place, beside the tower instead of over it; otherwise to their narrow one.
// A place is a whole rectangle (anchors, position, size), so a control may change its
// shape too. Checked every frame, so a resized window moves them too.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_placement.h"

namespace scene {

class AspectPlaces : public engine::Component {
public:
    static constexpr float kWideAspect = 2.0f / 3.0f;  // width over height

    struct Place {
        engine::Ref<engine::RectTransform> rect;
        engine::UiPlacement narrow, wide;
    };
    std::vector<Place> places;

    void Start() override;
    void Update() override;

private:
    void Apply(bool wide);
    int shown_ = -1;  // the shape last applied: -1 none yet, 0 narrow, 1 wide
};

}  // namespace scene
