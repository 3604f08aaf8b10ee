// Delayed actions and frame-stepped tasks for code that has no component to run them on.
// They run on the HelperComponent host, so they stop when that host is destroyed; later
// calls run on a new host.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"

namespace foundation {

class HelperComponent;

class Routines {
public:
    // Runs `action` once after `delay` game seconds (paused while the time scale is 0);
    // with 0, on the next frame, never in the calling one.
    static engine::Coroutine ActionDelayed(std::function<void()> action, float delay = 0.0f);
    static engine::Coroutine StartRoutine(engine::Task task);
    static void StopRoutine(engine::Coroutine routine);
    // The host's scene object.
    static engine::GameObject& Helper();

    class RoutineExtended;

private:
    static HelperComponent& Host();
    static engine::Task DelayedAction(std::function<void()> action, float delay);
};

// A task that knows whether it is running and refuses a second start while it is.
// The task runs once: starting it again after it has ended does nothing.
class Routines::RoutineExtended {
public:
    RoutineExtended(engine::Task enumerator, bool isRun);
    RoutineExtended(const RoutineExtended&) = delete;
    RoutineExtended& operator=(const RoutineExtended&) = delete;
    ~RoutineExtended();

    bool isRunning() const;
    void Start();
    void Stop();

private:
    // Shared with the running wrapper, which may outlive this object on the host.
    struct State {
        bool _isRunning = false;
        engine::Task _enumerator;
        int runs = 0;  // lets a stopped run that ends late leave a newer run's flag alone
    };
    static engine::Task Running(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    engine::Ref<engine::Component> host_;
    engine::Coroutine routine_;
};

}  // namespace foundation
