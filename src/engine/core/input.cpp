/*
 * Turns pushed device events into input state that holds steady between samples. The Push
 * functions only append to a queue; Sample clears the previous one-frame flags, ages the touches
 * and then replays the queue in arrival order. The getters read the result without changing it, so
 * repeated reads within a frame agree. Everything lives in one shared state object with no lock,
 * so pushes, reads and Sample must not overlap across threads.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

constexpr int kButtons = 3;

// One queued event. `kind` decides which of the other fields carry meaning; the rest keep neutral
// values.
struct PendingEvent {
    enum class Kind { MouseButton, MouseMove, Touch, Key } kind;
    int code = 0;  // button, finger id or key
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};
};

// The held sets persist until a release arrives, while pressed, released, keysDown and keysUp last
// for one sample.
struct InputState {
    std::vector<PendingEvent> queue;
    bool held[kButtons] = {};
    bool pressed[kButtons] = {};
    bool released[kButtons] = {};
    Vector2 mouse{0, 0};
    std::vector<Touch> touches;
    std::set<int> keysHeld, keysDown, keysUp;
};

InputState state;

bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

void ApplyButton(int button, bool down) {
    if (!ValidButton(button))
        return;
    // Only a change of state raises a flag, so a repeated down is ignored. Down and up within one
    // sample leave pressed and released both true and held false, so a quick click isn't lost.
    if (down && !state.held[button])
        state.pressed[button] = true;
    if (!down && state.held[button])
        state.released[button] = true;
    state.held[button] = down;
}

void ApplyTouch(const PendingEvent& e) {
    auto it = std::find_if(state.touches.begin(), state.touches.end(),
                           [&](const Touch& t) { return t.fingerId == e.code; });
    if (it == state.touches.end()) {
        // A finger must start with Began; stray moves or ends for an unknown finger are dropped.
        if (e.phase != TouchPhase::Began)
            return;
        state.touches.push_back({e.code, e.position, {0, 0}, TouchPhase::Began});
        // push_back may reallocate the vector, so the iterator has to be fetched again.
        it = state.touches.end() - 1;
    } else {
        // Must run before position is overwritten. Several moves in one sample add up: x going 10,
        // 14, 20 gives a delta of 4 + 6 = 10.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // A touch that began this frame reports Began until the next sample.
        if (it->phase != TouchPhase::Began || e.phase != TouchPhase::Moved)
            it->phase = e.phase;
    }
    // The first finger is the primary pointer.
    if (it == state.touches.begin()) {
        state.mouse = e.position;
        // Only Began presses the button. A finger that becomes first later, once the one ahead of
        // it is erased, moves the mouse but doesn't press.
        if (e.phase == TouchPhase::Began)
            ApplyButton(0, true);
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
            ApplyButton(0, false);
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && state.pressed[b];
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && state.held[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && state.released[b];
}
Vector3 Input::mousePosition() {
    return {state.mouse.x, state.mouse.y, 0};
}
int Input::touchCount() {
    return int(state.touches.size());
}

Touch Input::GetTouch(int index) {
    // A bad index gives a default Touch, whose phase is Began, so callers should check touchCount
    // first.
    if (index < 0 || index >= touchCount())
        return {};
    return state.touches[size_t(index)];
}

bool Input::GetKey(KeyCode key) {
    return state.keysHeld.count(int(key)) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return state.keysDown.count(int(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return state.keysUp.count(int(key)) > 0;
}
// Button 0, and so a first-finger tap, counts as a key here; buttons 1 and 2 don't.
bool Input::anyKeyDown() {
    return !state.keysDown.empty() || state.pressed[0];
}

void Input::PushMouseButton(int button, bool down, Vector2 position) {
    state.queue.push_back({PendingEvent::Kind::MouseButton, button, down, {}, position});
}

void Input::PushMouseMove(Vector2 position) {
    state.queue.push_back({PendingEvent::Kind::MouseMove, 0, false, {}, position});
}

void Input::PushTouch(int fingerId, TouchPhase phase, Vector2 position) {
    state.queue.push_back({PendingEvent::Kind::Touch, fingerId, false, phase, position});
}

void Input::PushKey(KeyCode key, bool down) {
    state.queue.push_back({PendingEvent::Kind::Key, int(key), down, {}, {}});
}

void Input::Sample() {
    for (int b = 0; b < kButtons; ++b)
        state.pressed[b] = state.released[b] = false;
    state.keysDown.clear();
    state.keysUp.clear();
    // Finished touches were kept for one full sample so that readers could see Ended or Canceled;
    // now they go.
    std::erase_if(state.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : state.touches) {
        // Without a new event in the queue, a finger that is still down reads as Stationary with
        // no movement.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    for (const PendingEvent& e : state.queue) {
        switch (e.kind) {
            case PendingEvent::Kind::MouseButton:
                state.mouse = e.position;
                ApplyButton(e.code, e.down);
                break;
            case PendingEvent::Kind::MouseMove:
                state.mouse = e.position;
                break;
            case PendingEvent::Kind::Touch:
                ApplyTouch(e);
                break;
            case PendingEvent::Kind::Key:
                // insert reports true only for a key not already held, so keyboard auto-repeat
                // doesn't raise keysDown again. Likewise, erase returns zero for a key that wasn't
                // held.
                if (e.down && state.keysHeld.insert(e.code).second)
                    state.keysDown.insert(e.code);
                if (!e.down && state.keysHeld.erase(e.code))
                    state.keysUp.insert(e.code);
                break;
        }
    }
    state.queue.clear();
}

void Input::Reset() {
    // Also discards events still queued, and held keys vanish without a keysUp.
    state = InputState{};
}

}  // namespace engine
