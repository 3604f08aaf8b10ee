/*
 * Each frame turns the screen's width over height into wide or narrow, and re-places the listed
 * rectangles only when that answer differs from the one last applied.
 */
#include "scene/aspect_places.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace scene {

void AspectPlaces::Start() {
    Update();
}

void AspectPlaces::Update() {
    const float aspect =
        float(engine::Screen::width()) / float(std::max(1, engine::Screen::height()));
    const bool wide = aspect > kWideAspect;
    if (shown_ != int(wide))
        Apply(wide);
}

void AspectPlaces::Apply(bool wide) {
    shown_ = int(wide);
    for (const Place& p : places) {
        if (!p.rect)
            continue;
        engine::Place(*p.rect, wide ? p.wide : p.narrow);
    }
}

}  // namespace scene
