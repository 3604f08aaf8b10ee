// Plays clips on its object's tree in game time. Play(name) starts one clip from its
// beginning and stops the others; a state's time runs on past the clip's length for
// looping clips, so normalizedTime counts the loops played.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::string stateName, std::shared_ptr<AnimationClip> stateClip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length : 0.0f; }

    float time = 0;   // seconds since the state started
    float speed = 1;  // times game time
    float weight = 1;
    bool enabled = false;                                     // playing
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;  // Default: the clip's mode

    float normalizedTime() const;
    void SetNormalizedTime(float t) { time = t * length(); }

private:
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
};

class Animation : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);

    std::shared_ptr<AnimationClip> clip;  // the default clip, played by Play()
    bool playAutomatically = true;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

    // Adds (or replaces) a clip under `name` (the clip's own name when empty).
    void AddClip(std::shared_ptr<AnimationClip> added, std::string clipName = {});
    void RemoveClip(std::string_view clipName);
    int GetClipCount() const { return int(states_.size()); }

    // False (logged) when no clip of that name exists.
    bool Play();
    bool Play(std::string_view clipName);
    bool CrossFade(std::string_view clipName) { return Play(clipName); }
    void Stop();
    void Stop(std::string_view clipName);
    void Rewind();
    // Poses the object as the playing states are now.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view clipName) const;
    // The state of a clip by name, or null; `animation["Fade"]->speed = 2`.
    AnimationState* operator[](std::string_view clipName);
    const std::vector<AnimationState>& states() const { return states_; }

    void Start() override;
    void Update() override;

private:
    AnimationState* Find(std::string_view clipName);
    const AnimationState* Find(std::string_view clipName) const;
    AnimationWrapMode ModeOf(const AnimationState& state) const;
    void Advance(AnimationState& state, float seconds);

    std::vector<AnimationState> states_;
};

}  // namespace engine
