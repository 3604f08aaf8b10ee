/*
 * Keeps a list of named clip states and poses the object's tree from the enabled ones. Play
 * enables one state and shows its first pose at once; Update then advances the enabled states by
 * the frame's time and samples them together. State time is left unwrapped, and Sample folds it
 * into the clip's length according to the wrap mode. One-shot clips are finished inside Advance,
 * which shows their last pose before disabling them.
 */
#include "engine/anim/animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

AnimationState::AnimationState(std::string stateName, std::shared_ptr<AnimationClip> stateClip)
    : name_(std::move(stateName)), clip_(std::move(stateClip)) {}

float AnimationState::normalizedTime() const {
    const float len = length();
    // A looping state of length 2 at time 5 gives 2.5. Without a clip, or with zero length, the
    // result is 0 instead of a division by zero.
    return len > 0 ? time / len : 0.0f;
}

// The copy shares the clips but starts with its states stopped at time 0; their speed and wrap
// mode carry over.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      states_(other.states_) {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, std::string clipName) {
    if (!added)
        return;
    if (clipName.empty())
        clipName = added->name;
    // The first clip added becomes the default unless one was set already.
    if (!clip)
        clip = added;
    // Replacing builds a fresh state, so speed, time and wrap mode return to their defaults.
    if (AnimationState* existing = Find(clipName)) {
        *existing = AnimationState(clipName, std::move(added));
        return;
    }
    // Growing the vector can move the states, so pointers obtained from operator[] must not be
    // kept across this call.
    states_.emplace_back(std::move(clipName), std::move(added));
}

void Animation::RemoveClip(std::string_view clipName) {
    std::erase_if(states_, [clipName](const AnimationState& s) { return s.name() == clipName; });
}

AnimationState* Animation::Find(std::string_view clipName) {
    for (AnimationState& s : states_) {
        if (s.name() == clipName)
            return &s;
    }
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view clipName) const {
    for (const AnimationState& s : states_) {
        if (s.name() == clipName)
            return &s;
    }
    return nullptr;
}

AnimationState* Animation::operator[](std::string_view clipName) {
    return Find(clipName);
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation on '" + gameObject().name + "' has no default clip to play");
        return false;
    }
    // The default clip may have been assigned directly to the field, without a state that could
    // play it.
    if (!Find(clip->name))
        AddClip(clip, clip->name);
    for (AnimationState& s : states_) {
        if (s.clip() == clip)
            return Play(s.name());
    }
    return false;
}

bool Animation::Play(std::string_view clipName) {
    AnimationState* target = Find(clipName);
    if (!target) {
        Log::Warning("Animation on '" + gameObject().name + "' has no clip named '" +
                     std::string(clipName) + "'");
        return false;
    }
    // The other states keep their time and lose only their enabled flag; the target restarts even
    // if it was already playing.
    for (AnimationState& s : states_)
        s.enabled = false;
    target->enabled = true;
    target->time = 0;
    // Poses the object now, so the previous pose does not linger until the next Update.
    if (target->clip())
        target->clip()->SampleAnimation(gameObject(), 0);
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view clipName) {
    if (AnimationState* s = Find(clipName)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (AnimationState& s : states_)
        s.time = 0;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_) {
        if (s.enabled)
            return true;
    }
    return false;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    const AnimationState* s = Find(clipName);
    return s && s->enabled;
}

// The state's own mode wins, then the component's, then the clip's; if they are all Default, the
// clip plays once.
AnimationWrapMode Animation::ModeOf(const AnimationState& state) const {
    if (state.wrapMode != AnimationWrapMode::Default)
        return state.wrapMode;
    if (wrapMode != AnimationWrapMode::Default)
        return wrapMode;
    const AnimationWrapMode own = state.clip() ? state.clip()->wrapMode : AnimationWrapMode::Once;
    return own == AnimationWrapMode::Default ? AnimationWrapMode::Once : own;
}

void Animation::Sample() {
    for (AnimationState& s : states_) {
        if (!s.enabled || !s.clip())
            continue;
        const float len = s.length();
        float at = s.time;
        switch (ModeOf(s)) {
            case AnimationWrapMode::Loop:
                // With length 2 and time 2.5, Loop samples at 0.5 and PingPong at 1.5, on its way
                // back.
                at = len > 0 ? Mathf::Repeat(s.time, len) : 0;
                break;
            case AnimationWrapMode::PingPong:
                at = len > 0 ? Mathf::PingPong(s.time, len) : 0;
                break;
            default:
                // ClampForever holds the last pose here and stays enabled, since Advance ends only
                // Once states.
                at = std::min(s.time, len);
                break;
        }
        s.clip()->SampleAnimation(gameObject(), at);
    }
}

void Animation::Advance(AnimationState& state, float seconds) {
    state.time += seconds * state.speed;
    if (ModeOf(state) != AnimationWrapMode::Once || state.time < state.length())
        return;
    // A clip played once ends on its last pose, then stops and rewinds.
    state.time = state.length();
    // Sample skips disabled states, so the final pose has to be applied before the flag is
    // cleared.
    if (state.clip())
        state.clip()->SampleAnimation(gameObject(), state.length());
    state.enabled = false;
    state.time = 0;
}

void Animation::Start() {
    // A clip started before Start runs is not interrupted by the default one.
    if (playAutomatically && clip && !isPlaying())
        Play();
}

void Animation::Update() {
    const float dt = Time::deltaTime();
    for (AnimationState& s : states_) {
        if (!s.enabled)
            continue;
        Advance(s, dt);
    }
    // Where two enabled states drive the same property, the later one in the list is applied last
    // and wins.
    Sample();
}

}  // namespace engine
