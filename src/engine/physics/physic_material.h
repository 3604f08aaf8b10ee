// Surface settings of a collider: how much it bounces and how it grips. An asset shared by
// reference (std::shared_ptr<PhysicMaterial>); edits take effect at the next contact.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

// When two materials ask for different rules, the later one in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

class PhysicMaterial : public Object {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string materialName) : Object(std::move(materialName)) {}

    float bounciness = 0.0f;  // 0: no bounce, 1: no energy lost
    float dynamicFriction = 0.6f;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Maximum;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;

    static float CombineBounciness(const PhysicMaterial& a, const PhysicMaterial& b);
    static float CombineFriction(const PhysicMaterial& a, const PhysicMaterial& b);
    // Used by colliders without a material of their own.
    static const PhysicMaterial& Default();
};

}  // namespace engine
