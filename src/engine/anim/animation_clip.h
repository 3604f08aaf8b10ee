// Curves bound to properties of an object tree. A binding names the object by its path
// from the animated root ("" is the root itself, "Lid/Handle" a grandchild) and the
// property: "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z",
// "material._Color.r|g|b|a" (the MeshRenderer's own material copy), "active" (> 0.5 is
// active), or any name an Animatable component on that object accepts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

// Named apart from the UI text's WrapMode (overflow), which is another thing.
enum class AnimationWrapMode { Default, Once, Loop, PingPong, ClampForever };

// A component that clips may animate beyond the built-in properties (UI colours, alpha).
class Animatable {
public:
    virtual ~Animatable() = default;
    // True when the property is known and was set.
    virtual bool SetAnimatedProperty(std::string_view property, float value) = 0;
};

struct CurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip : public Object {
public:
    explicit AnimationClip(std::string clipName = "Clip") : Object(std::move(clipName)) {}

    // Seconds; grows to the last key of the curves set, or set it directly.
    float length = 0;
    float frameRate = 60;
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;

    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    void ClearCurves() { bindings_.clear(); }
    const std::vector<CurveBinding>& bindings() const { return bindings_; }

    // Poses `root`'s tree as the clip is at `time` seconds. Missing objects are skipped.
    void SampleAnimation(GameObject& root, float time) const;

private:
    std::vector<CurveBinding> bindings_;
};

}  // namespace engine
