/*
 * Writes curve values into an object tree at a given time. Sampling walks the bindings in the
 * order they were first set, finds each target by path from the root and evaluates its curve. The
 * value goes to the active flag, a transform axis, a material colour channel or the first
 * component that accepts the property name, tried in that order. Nothing is cached between
 * samples, so a changed hierarchy is picked up by the next one.
 */
#include "engine/anim/animation_clip.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// "localPosition.y" -> base "localPosition", axis 1.
bool SplitAxis(std::string_view property, std::string_view& base, int& axis) {
    // Exactly one character must follow the last dot: in "localPosition.y" the dot is at 13 and
    // the size is 15. The base stays a view into the caller's string.
    const size_t dot = property.rfind('.');
    if (dot == std::string_view::npos || dot + 2 != property.size())
        return false;
    base = property.substr(0, dot);
    switch (property.back()) {
        case 'x':
        case 'r':
            axis = 0;
            return true;
        case 'y':
        case 'g':
            axis = 1;
            return true;
        case 'z':
        case 'b':
            axis = 2;
            return true;
        case 'w':
        case 'a':
            axis = 3;
            return true;
        default:
            return false;
    }
}

bool SetTransformProperty(Transform& t, std::string_view base, int axis, float value) {
    // Vector3 has no fourth component, so "w" and "a" are refused here before they can index past
    // it.
    if (axis > 2)
        return false;
    if (base == "localPosition") {
        // The whole vector is read back and one axis replaced, so x, y and z can be bound to
        // separate curves.
        Vector3 p = t.localPosition();
        p[axis] = value;
        t.SetLocalPosition(p);
    } else if (base == "localEulerAngles" || base == "localEulerAnglesRaw") {
        Vector3 e = t.localEulerAngles();
        e[axis] = value;
        t.SetLocalEulerAngles(e);
    } else if (base == "localScale") {
        Vector3 s = t.localScale();
        s[axis] = value;
        t.SetLocalScale(s);
    } else {
        return false;
    }
    return true;
}

bool SetMaterialColor(GameObject& go, std::string_view base, int axis, float value) {
    if (!base.starts_with("material."))
        return false;
    auto* renderer = go.GetComponent<MeshRenderer>();
    if (!renderer)
        return false;
    // Nine is the length of "material.", so "material._Color" leaves "_Color".
    const std::string_view name = base.substr(9);
    auto material = renderer->material();
    Color c = material->GetColor(name);
    float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
    *channels[axis] = value;
    material->SetColor(name, c);
    return true;
}

void Apply(GameObject& go, const std::string& property, float value) {
    if (property == "active") {
        go.SetActive(value > 0.5f);
        return;
    }
    std::string_view base;
    int axis = 0;
    if (SplitAxis(property, base, axis) &&
        (SetTransformProperty(go.transform(), base, axis, value) ||
         SetMaterialColor(go, base, axis, value))) {
        return;
    }
    // Components get the full property name, suffix included.
    for (const auto& component : go.components()) {
        auto* target = ComponentCast<Animatable>(component.get());
        if (target && target->SetAnimatedProperty(property, value))
            return;
    }
}

}  // namespace

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    // Reads the last key before the curve is moved from below. Replacing a curve with a shorter
    // one does not reduce the length.
    length = std::max(length, curve.lastTime());
    for (CurveBinding& b : bindings_) {
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    bindings_.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    for (const CurveBinding& b : bindings_) {
        Transform* target = b.path.empty() ? &root.transform() : root.transform().Find(b.path);
        if (target)
            Apply(target->gameObject(), b.property, b.curve.Evaluate(time));
    }
}

}  // namespace engine
