/*
 * Keeps one screen size for the whole process; dpi is worked out from the current width on each
 * call, so it follows SetSize.
 */
#include "engine/render/screen.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return kPointDpi * float(State().width) / kPointsAcross;
}

void Screen::SetSize(int width, int height) {
    // A size with a zero or negative side is dropped whole.
    if (width <= 0 || height <= 0)
        return;
    State().width = width;
    State().height = height;
}

}  // namespace engine
