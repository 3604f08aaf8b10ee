/*
 * Merges the bounce and friction settings of two materials into one value each, by the stronger of
 * their two rules.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>

namespace engine {
namespace {

float Combine(PhysicMaterialCombine ruleA, PhysicMaterialCombine ruleB, float a, float b) {
    // Average with Multiply picks Multiply, so 0.6 and 0.5 give 0.3 rather than 0.55.
    switch (std::max(ruleA, ruleB)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            break;
    }
    return std::max(a, b);
}

}  // namespace

float PhysicMaterial::CombineBounciness(const PhysicMaterial& a, const PhysicMaterial& b) {
    return Combine(a.bounceCombine, b.bounceCombine, a.bounciness, b.bounciness);
}

float PhysicMaterial::CombineFriction(const PhysicMaterial& a, const PhysicMaterial& b) {
    return Combine(a.frictionCombine, b.frictionCombine, a.dynamicFriction, b.dynamicFriction);
}

const PhysicMaterial& PhysicMaterial::Default() {
    // Built on the first call and then shared, so the reference stays valid until program exit.
    static const PhysicMaterial material("Default");
    return material;
}

}  // namespace engine
