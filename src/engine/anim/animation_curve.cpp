/*
 * Evaluates keyframed curves by wrapping the time into the key range, finding the two keys around
 * it and blending them with a cubic that honours their tangents. The search relies on keys_ being
 * in time order, so the constructor sorts and AddKey inserts in place. Tangents are stored data:
 * they change when a key is given or when one of the two tangent methods recomputes them from the
 * neighbours.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Keys at the same time have no slope, so 0 stands in for the division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0)
        return b.value;
    // A tangent that is not finite would turn the sum below into infinity or NaN, so it marks a
    // segment that holds the left value until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;  // stepped
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 only h00 is 1 and at t = 1 only h01 is, so the curve meets both keys exactly.
    // Tangents are per unit of time while t runs 0..1, hence the factor dt. From value 0 to 10
    // with flat tangents, t = 0.5 gives h01 = 0.5 and the result 5.
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    // Stable, so keys sharing a time keep the order given and can form a jump: the earlier one
    // ends the segment before, the later one starts the next.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0, 0}, {t1, value, 0, 0}};
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

// With keys from 1 to 3, time 3.5 becomes 3 under Clamp, 1.5 under Loop and 2.5 under PingPong. A
// zero span always clamps, as there is no period to repeat.
float AnimationCurve::WrapTime(float time) const {
    const float first = firstTime(), last = lastTime(), span = last - first;
    const CurveWrap mode = time < first  ? preWrapMode
                           : time > last ? postWrapMode
                                         : CurveWrap::Clamp;
    if (span <= 0 || mode == CurveWrap::Clamp)
        return std::clamp(time, first, last);
    if (mode == CurveWrap::Loop)
        return first + Mathf::Repeat(time - first, span);
    return first + Mathf::PingPong(time - first, span);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0;
    if (keys_.size() == 1)
        return keys_.front().value;
    time = WrapTime(time);
    // Finds the first key strictly after time, so a time exactly on a key uses the segment that
    // starts there, and the segment passed to Hermite has a positive length.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin())
        return keys_.front().value;
    if (next == keys_.end())
        return keys_.back().value;
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        at = keys_.insert(at, key);
    }
    return int(at - keys_.begin());
}

// Recomputes the tangents of every key, so hand-set ones are lost; the Keyframe overload keeps
// them. Smoothing moves no key, so the index stays right.
int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value, 0, 0});
    SmoothTangents();
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= int(keys_.size()))
        return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetLinearTangents() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        keys_[i].inTangent = i > 0 ? Slope(keys_[i - 1], keys_[i]) : 0.0f;
        keys_[i].outTangent = i + 1 < keys_.size() ? Slope(keys_[i], keys_[i + 1]) : 0.0f;
    }
}

void AnimationCurve::SmoothTangents() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        float tangent = 0;
        if (i > 0 && i + 1 < keys_.size()) {
            tangent = (Slope(keys_[i - 1], keys_[i]) + Slope(keys_[i], keys_[i + 1])) * 0.5f;
        } else if (keys_.size() > 1) {
            tangent = i == 0 ? Slope(keys_[0], keys_[1]) : Slope(keys_[i - 1], keys_[i]);
        }
        keys_[i].inTangent = keys_[i].outTangent = tangent;
    }
}

}  // namespace engine
