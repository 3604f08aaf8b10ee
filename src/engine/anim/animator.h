// A state machine of clips. The controller (shared by every animator that uses it) names
// the states, each with a clip, a speed and whether it loops, and the transitions between
// them: on a trigger or bool parameter, or when the state's clip has played (exit time).
// Play(state) jumps to a state at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

struct AnimatorStateDesc {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null: an empty state
    float speed = 1;
    bool loop = false;
};

struct AnimatorTransition {
    std::string from;  // "" from any state
    std::string to;
    std::string parameter;  // a trigger or bool; "" with exit time only
    bool whenTrue = true;   // for bools
    float exitTime = -1;    // normalised time the transition waits for; < 0 none
};

class AnimatorController {
public:
    std::vector<AnimatorStateDesc> states;  // the first is the default state
    std::vector<AnimatorTransition> transitions;

    const AnimatorStateDesc* Find(std::string_view name) const;
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // whole part counts loops
    float length = 0;          // seconds
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    // Jumps to the state, from `normalizedTime` into it; false (logged) without such state.
    bool Play(std::string_view stateName, float normalizedTime = 0);
    const std::string& currentStateName() const { return current_; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;

    // Advances by `seconds` of game time as a frame would.
    void Step(float seconds);

    void Start() override;
    void Update() override;

private:
    bool Fires(const AnimatorTransition& t);
    void Enter(const AnimatorStateDesc& state, float normalizedTime);
    void SampleCurrent();

    std::string current_;
    float time_ = 0;  // seconds in the current state
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;  // triggers too
};

}  // namespace engine
