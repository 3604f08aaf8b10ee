// A value over time from keyframes, interpolated as cubic Hermite segments by each key's
// tangents (a linear curve uses the slopes between neighbours; a smooth one their mean).
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept in time order; tangents as given.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

    // 0 without keys; the key's value with one.
    float Evaluate(float time) const;

    // Returns the index of the new key, keeping time order; replaces a key at the same time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }
    // Tangents of every key from its neighbours: straight segments.
    void SetLinearTangents();
    // Tangents of every key as the mean of its neighbouring slopes: a smooth curve.
    void SmoothTangents();

    float firstTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float lastTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
