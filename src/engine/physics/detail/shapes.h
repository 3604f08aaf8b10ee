// Builds the Bullet shape of one collider and rescales it for the lossy scale.
#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <string>

#include "engine/physics/collider.h"

namespace engine {
class Mesh;
}

namespace engine::detail {

// The triangles of one mesh and their collision tree, built once and shared by every
// collider of that mesh (each scales it with a shape of its own).
struct MeshTree {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

// Null with `error` saying why when the mesh has no usable triangles.
std::shared_ptr<const MeshTree> BuildMeshTree(const Mesh& mesh, std::string& error);

struct BuiltShape {
    std::shared_ptr<const MeshTree> tree;     // a triangle mesh's, shared
    std::unique_ptr<btCollisionShape> shape;  // null when the input was rejected
    ColliderShape request;
    Vector3 scale{1, 1, 1};

    explicit operator bool() const { return shape != nullptr; }
    bool convex() const { return shape && shape->isConvex(); }
    // Offset of the shape from the object's origin, in the object's rotated frame.
    Vector3 offset() const { return request.center * scale; }
};

// `forceConvex`: a moving body cannot carry a triangle mesh. On bad input the result is
// empty and `error` says why. `tree` is the mesh's shared tree when the caller has one;
// without it a triangle mesh builds its own.
BuiltShape BuildShape(const ColliderShape& request, bool forceConvex, std::string& error,
                      std::shared_ptr<const MeshTree> tree = nullptr);
void ScaleShape(BuiltShape& built, const Vector3& lossyScale);
// The radius of the ball a sphere shape holds at its scale, else 0.
float SphereRadius(const BuiltShape& built);

}  // namespace engine::detail
