/*
 * Runs tasks as coroutines on one shared HelperComponent, which Host() looks up anew for each
 * call. RoutineExtended adds a running flag around a single task: Start launches the wrapper
 * coroutine Running, which sets the flag, awaits the task and clears the flag through a
 * destructor. Object and wrapper both hold the State, so either may go first.
 */
#include "foundation/routines.h"

#include "foundation/debug.h"
#include "foundation/helper_component.h"

namespace foundation {

HelperComponent& Routines::Host() {
    if (HelperComponent* host = HelperComponent::instance())
        return *host;
    // Only in the frame in which the previous host was destroyed; the new one registers.
    engine::GameObject& holder = engine::GameObject::Create(TypeNameOf<HelperComponent>());
    return holder.AddComponent<HelperComponent>();
}

engine::Coroutine Routines::ActionDelayed(std::function<void()> action, float delay) {
    return Host().StartCoroutine(DelayedAction(std::move(action), delay));
}

// `action` is taken by value so that it lives in the coroutine frame; a reference could dangle
// once the caller has returned and the task is still waiting.
engine::Task Routines::DelayedAction(std::function<void()> action, float delay) {
    if (delay != 0.0f) {
        co_await engine::WaitForSeconds{delay};
    } else {
        co_await engine::NextFrame{};
    }
    action();
}

engine::Coroutine Routines::StartRoutine(engine::Task task) {
    return Host().StartCoroutine(std::move(task));
}

void Routines::StopRoutine(engine::Coroutine routine) {
    Host().StopCoroutine(routine);
}

engine::GameObject& Routines::Helper() {
    return Host().gameObject();
}

Routines::RoutineExtended::RoutineExtended(engine::Task enumerator, bool isRun)
    : state_(std::make_shared<State>()) {
    // Must come before Start, since Running takes the task from the shared state.
    state_->_enumerator = std::move(enumerator);
    if (isRun)
        Start();
}

// The wrapped task usually belongs to the owner of this object; it must not outlive it.
Routines::RoutineExtended::~RoutineExtended() {
    if (engine::Component* host = host_.get())
        host->StopCoroutine(routine_);
}

bool Routines::RoutineExtended::isRunning() const {
    return state_->_isRunning;
}

void Routines::RoutineExtended::Start() {
    if (state_->_isRunning) {
        Debug::Log("RoutineExtended: the task is already running and cannot be started");
        return;
    }
    HelperComponent& host = Routines::Host();
    host_ = &host;
    routine_ = host.StartCoroutine(Running(state_));
}

void Routines::RoutineExtended::Stop() {
    if (!state_->_isRunning) {
        Debug::Log("RoutineExtended: the task is not running and cannot be stopped");
        return;
    }
    if (engine::Component* host = host_.get())
        host->StopCoroutine(routine_);
    // Cleared here too, so that isRunning() is false as soon as Stop returns, even if the stopped
    // coroutine is destroyed later.
    state_->_isRunning = false;
    Debug::Log("RoutineExtended: the task was stopped");
}

engine::Task Routines::RoutineExtended::Running(std::shared_ptr<State> state) {
    if (state->_isRunning)
        co_return;
    state->_isRunning = true;
    // Clears the flag however the run ends: finished, stopped, or its host destroyed.
    struct RunningFlag {
        State& state;
        int run;
        ~RunningFlag() {
            // Suppose run 1 is stopped and run 2 starts, making `runs` 2. When the frame of run 1
            // is destroyed afterwards, 2 differs from 1 and the flag of run 2 stays set. The
            // references hold because the `state` parameter outlives the locals of the frame.
            if (state.runs == run)
                state._isRunning = false;
        }
    } flag{*state, ++state->runs};
    co_await std::move(state->_enumerator);
}

}  // namespace foundation
