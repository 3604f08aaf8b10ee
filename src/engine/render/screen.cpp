/*
 * Keeps one process-wide size and dpi, starting from the defaults, which the static getters read
 * and the setters replace.
 */
#include "engine/render/screen.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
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
    return State().dpi;
}

void Screen::SetSize(int width, int height) {
    // One bad side rejects the whole call, so both stored sides stay as they were and are above
    // zero.
    if (width <= 0 || height <= 0)
        return;
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    if (dpi > 0)
        State().dpi = dpi;
}

}  // namespace engine
