// Base of every collider. A solid collider on or below an object with a Rigidbody is part
// of that body; any other collider is still and follows its Transform (a turning parent
// carries it).
// Disabling, deactivating or destroying a collider takes it out of the world at once.
#pragma once

#include <memory>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/physics/physic_material.h"

namespace engine {

class Mesh;
class Rigidbody;

namespace detail {
struct ColliderRuntime;
class PhysicsWorld;
}  // namespace detail

// What a collider asks the physics world to build.
struct ColliderShape {
    enum class Kind { Box, Sphere, Mesh };
    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};  // local space; box and sphere
    Vector3 size{1, 1, 1};    // box
    float radius = 0.5f;      // sphere
    const Mesh* mesh = nullptr;
    bool convex = false;  // mesh: its convex hull instead of its triangles
};

class Collider : public Component {
public:
    Collider();
    // A copy keeps the settings, not the place in the physics world.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shared, not copied: an edit of the material reaches every collider using it.
    const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }
    // Its own material or the default one.
    const PhysicMaterial& effectiveMaterial() const;
    // The nearest enabled Rigidbody on this object or above it, or null.
    Rigidbody* attachedRigidbody() const;
    // The world-space box the physics world holds; empty while out of the world.
    Bounds bounds() const;

    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Subclasses call this after an edit of their shape settings.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;

    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;
    std::unique_ptr<detail::ColliderRuntime> runtime_;
};

}  // namespace engine
