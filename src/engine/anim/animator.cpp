/*
 * Runs one current state per animator, advancing its time, testing the controller's transitions in
 * order and posing the object from the state's clip. The current state is kept by name and looked
 * up again on each use, so the controller can be shared and holds no per-animator progress. Play,
 * Start, and transitions in Step all change state through Enter, which resets the time and samples
 * at once. Triggers and bools share one map, integers and floats another.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

const AnimatorStateDesc* AnimatorController::Find(std::string_view name) const {
    for (const AnimatorStateDesc& s : states) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorStateDesc* state = controller ? controller->Find(stateName) : nullptr;
    if (!state) {
        Log::Warning("Animator on '" + gameObject().name + "' has no state '" +
                     std::string(stateName) + "'");
        return false;
    }
    Enter(*state, normalizedTime);
    return true;
}

// Turns the fraction into seconds: 0.5 into a 2 second clip starts at 1. A state without a clip
// starts at 0 and leaves the pose as it was.
void Animator::Enter(const AnimatorStateDesc& state, float normalizedTime) {
    current_ = state.name;
    time_ = normalizedTime * (state.clip ? state.clip->length : 0.0f);
    SampleCurrent();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info{current_};
    const AnimatorStateDesc* state = controller ? controller->Find(current_) : nullptr;
    if (!state)
        return info;
    info.length = state->clip ? state->clip->length : 0.0f;
    info.loop = state->loop;
    // Not wrapped for loops: 3 seconds into a 2 second clip is 1.5. A state with no clip or zero
    // length counts as played through, so an exit time up to 1 passes at once.
    info.normalizedTime = info.length > 0 ? time_ / info.length : 1.0f;
    return info;
}

void Animator::SetTrigger(std::string_view parameter) {
    bools_[std::string(parameter)] = true;
}
void Animator::ResetTrigger(std::string_view parameter) {
    bools_[std::string(parameter)] = false;
}
void Animator::SetBool(std::string_view parameter, bool value) {
    bools_[std::string(parameter)] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    floats_[std::string(parameter)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    auto it = floats_.find(parameter);
    return it == floats_.end() ? 0.0f : it->second;
}

// Stored as a float, so an integer and a float of the same name are one parameter, and whole
// numbers beyond 2^24 may be rounded.
void Animator::SetInteger(std::string_view parameter, int value) {
    SetFloat(parameter, float(value));
}
int Animator::GetInteger(std::string_view parameter) const {
    return int(std::lround(GetFloat(parameter)));
}

// Tests the source state first, then the exit time, then the parameter. The order matters because
// passing the last test clears the parameter: a trigger set early stays set until the exit time is
// reached.
bool Animator::Fires(const AnimatorTransition& t) {
    if (!t.from.empty() && t.from != current_)
        return false;
    if (t.from.empty() && t.to == current_)
        return false;  // "any state" never re-enters itself
    if (t.exitTime >= 0 && GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime)
        return false;
    // Without a parameter the exit time alone decides; a transition with neither does not fire.
    if (t.parameter.empty())
        return t.exitTime >= 0;
    auto it = bools_.find(t.parameter);
    // A parameter that was never set reads as false, so it satisfies a transition with whenTrue
    // off.
    const bool value = it != bools_.end() && it->second;
    if (value != t.whenTrue)
        return false;
    // A trigger is spent by the transition it fires; a bool of the same name is the same.
    if (t.whenTrue && it != bools_.end())
        it->second = false;
    return true;
}

void Animator::SampleCurrent() {
    const AnimatorStateDesc* state = controller ? controller->Find(current_) : nullptr;
    if (!state || !state->clip)
        return;
    const float len = state->clip->length;
    // A looping clip wraps, while others hold their last frame: at 5 seconds a 2 second clip is
    // sampled at 1 or at 2.
    const float at = state->loop && len > 0 ? Mathf::Repeat(time_, len) : std::min(time_, len);
    state->clip->SampleAnimation(gameObject(), at);
}

void Animator::Step(float seconds) {
    if (!controller)
        return;
    // Enters the default state here too, so Step works before Start has run.
    if (current_.empty() && !controller->states.empty())
        Enter(controller->states.front(), 0);
    const AnimatorStateDesc* state = controller->Find(current_);
    if (!state)
        return;
    // Time moves before the transitions are tested, so an exit time reached in this step fires in
    // this step.
    time_ += seconds * speed * state->speed;
    for (const AnimatorTransition& t : controller->transitions) {
        if (!Fires(t))
            continue;
        if (const AnimatorStateDesc* next = controller->Find(t.to)) {
            // The new state begins at 0, without the time left over from the old one. Enter has
            // already sampled it, and returning limits a step to one transition.
            Enter(*next, 0);
            return;
        }
    }
    SampleCurrent();
}

void Animator::Start() {
    if (controller && current_.empty() && !controller->states.empty()) {
        Enter(controller->states.front(), 0);
    }
}

void Animator::Update() {
    Step(Time::deltaTime());
}

}  // namespace engine
