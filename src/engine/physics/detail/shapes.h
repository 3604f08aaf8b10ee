// Builds the Bullet shape of one collider and rescales it for the lossy scale.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <string>

#include "engine/physics/collider.h"

namespace engine::detail {

struct BuiltShape {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> inner;  // the unscaled triangle tree of a mesh
    std::unique_ptr<btCollisionShape> shape;  // null when the input was rejected
    ColliderShape request;
    Vector3 scale{1, 1, 1};

    explicit operator bool() const { return shape != nullptr; }
    bool convex() const { return shape && shape->isConvex(); }
    // Offset of the shape from the object's origin, in the object's rotated frame.
    Vector3 offset() const { return request.center * scale; }
};

// `forceConvex`: a moving body cannot carry a triangle mesh. On bad input the result is
// empty and `error` says why.
BuiltShape BuildShape(const ColliderShape& request, bool forceConvex, std::string& error);
void ScaleShape(BuiltShape& built, const Vector3& lossyScale);
// The radius of the ball a sphere shape holds at its scale, else 0.
float SphereRadius(const BuiltShape& built);

}  // namespace engine::detail
