/*
 * Drains SDL's event queue and translates each event into the engine's key codes, button numbers
 * and pixel coordinates before passing it on. Events are handled in queue order, so a size change
 * reaches the context before the pointer events queued behind it are converted. The result reports
 * only whether a quit event was among them.
 */
#include "engine/render/window_events.h"

#include <SDL2/SDL.h>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/gl_context.h"

namespace engine::render {
namespace {

// Letters and digits keep their value, named keys go through the switch and function keys map by
// offset. Other keys give None, which the pump drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return KeyCode(int(key));  // both follow ASCII
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        default:
            break;
    }
    // SDL numbers F1 to F12 consecutively, so F3 has offset 2 and becomes F1 + 2; KeyCode must
    // list them in the same unbroken order.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return KeyCode(int(KeyCode::F1) + int(key - SDLK_F1));
    return KeyCode::None;
}

// Window coordinates (top-left origin, points) to drawable pixels (bottom-left origin).
Vector2 ToScreen(const GlContext& context, int x, int y) {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(context.window(), &windowWidth, &windowHeight);
    // The two sizes differ on high-density displays. With a 400 x 300 window over an 800 x 600
    // drawable both scales are 2, so (100, 50) becomes (200, 600 - 100) = (200, 500). The max
    // avoids dividing by a zero side.
    const float sx = float(context.width()) / float(std::max(windowWidth, 1));
    const float sy = float(context.height()) / float(std::max(windowHeight, 1));
    return {float(x) * sx, float(context.height()) - float(y) * sy};
}

// SDL numbers the middle button before the right one, while here right is 1 and middle 2. Extra
// buttons give -1, which the caller skips.
int MouseButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void HandleWindowEvent(GlContext& context, const SDL_WindowEvent& e) {
    switch (e.event) {
        // SDL sends this for size changes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            context.SyncDrawableSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            World::Get().SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            World::Get().SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            World::Get().SendApplicationPause(true);
            break;
        // SDL also sends this when a maximised window returns to its normal size, so a false can
        // arrive without an earlier true.
        case SDL_WINDOWEVENT_RESTORED:
            World::Get().SendApplicationPause(false);
            break;
        default:
            break;
    }
}

void HandleFinger(const GlContext& context, const SDL_TouchFingerEvent& e) {
    // SDL gives finger positions as fractions from the top left, so no window size is needed: y
    // 0.25 on a drawable 1000 high lands at 750.
    const Vector2 at(e.x * float(context.width()), (1.0f - e.y) * float(context.height()));
    const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
    Input::PushTouch(int(e.fingerId), phase, at);
}

}  // namespace

bool PumpWindowEvents(GlContext& context) {
    // Fingers arrive as touches; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events queued behind it are still delivered in
                // this call.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(context, e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = MouseButton(e.button.button);
                // Mouse events that SDL makes from touches carry this id; the test drops any that
                // were made despite the hint.
                if (button >= 0 && e.button.which != SDL_TOUCH_MOUSEID) {
                    Input::PushMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                           ToScreen(context, e.button.x, e.button.y));
                }
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    Input::PushMouseMove(ToScreen(context, e.motion.x, e.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                HandleFinger(context, e.tfinger);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key repeats its down event; only the first one is a real press.
                if (!e.key.repeat) {
                    const KeyCode key = ToKeyCode(e.key.keysym.sym);
                    if (key != KeyCode::None)
                        Input::PushKey(key, e.type == SDL_KEYDOWN);
                }
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace engine::render
