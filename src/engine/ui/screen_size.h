// The screen size the UI lays out against, in pixels.
#pragma once

#include "engine/core/math.h"
#include "engine/render/screen.h"

namespace engine {

inline Vector2 ScreenSize() {
    return {float(Screen::width()), float(Screen::height())};
}

}  // namespace engine
