/*
 * Turns a collider's shape request into a Bullet shape at unit scale, then fits it to an object's
 * scale in a separate call. Boxes and spheres are built directly; a mesh becomes either a convex
 * hull or a scaled wrapper around a triangle tree that colliders can share. Bad mesh data leaves
 * the shape null and puts the reason in the error string.
 */
#include "engine/physics/detail/shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/mesh.h"
#include "engine/physics/detail/convert.h"

namespace engine::detail {
namespace {

// Fills `out` with the triangles that have an area; false with a reason on bad data.
bool CollectTriangles(const Mesh& mesh, btTriangleMesh& out, std::string& error) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.triangles();
    if (vertices.empty() || indices.empty()) {
        error = "has no triangles";
        return false;
    }
    if (indices.size() % 3 != 0) {
        error = "has a triangle list that is not a multiple of 3";
        return false;
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            if (indices[i + k] < 0 || size_t(indices[i + k]) >= vertices.size()) {
                error = "has a triangle index out of range";
                return false;
            }
        }
        const Vector3& a = vertices[size_t(indices[i])];
        const Vector3& b = vertices[size_t(indices[i + 1])];
        const Vector3& c = vertices[size_t(indices[i + 2])];
        // The cross product's length is twice the area: legs of 0.001 at a right angle give 1e-6
        // and stay, a repeated index gives 0 and is skipped without rejecting the mesh.
        if (glm::length(glm::cross(b - a, c - a)) <= 1e-12f)
            continue;
        out.addTriangle(ToBt(a), ToBt(b), ToBt(c), true);
    }
    if (out.getNumTriangles() == 0) {
        error = "is degenerate (no triangle has an area)";
        return false;
    }
    return true;
}

void BuildMesh(BuiltShape& built, bool convex, std::string& error,
               std::shared_ptr<const MeshTree> tree) {
    if (!built.request.mesh) {
        error = "has no mesh";
        return;
    }
    if (convex) {
        // The same checks as a triangle tree: a hull of unusable triangles is rejected too.
        btTriangleMesh triangles(true, false);
        if (!CollectTriangles(*built.request.mesh, triangles, error))
            return;
        auto hull = std::make_unique<btConvexHullShape>();
        // Takes every vertex, even one no triangle uses. Passing false puts off the bounds update,
        // so the recalculation after the loop is required.
        for (const Vector3& v : built.request.mesh->vertices())
            hull->addPoint(ToBt(v), false);
        hull->recalcLocalAabb();
        built.shape = std::move(hull);
        return;
    }
    // Also reached when the caller's shared build failed: building again here is what fills
    // `error` for this collider.
    if (!tree)
        tree = BuildMeshTree(*built.request.mesh, error);
    if (!tree)
        return;
    built.shape =
        std::make_unique<btScaledBvhTriangleMeshShape>(tree->tree.get(), btVector3(1, 1, 1));
    // The wrapper holds only a raw pointer to the tree, so this reference must live as long as the
    // shape.
    built.tree = std::move(tree);
}

}  // namespace

std::shared_ptr<const MeshTree> BuildMeshTree(const Mesh& mesh, std::string& error) {
    auto built = std::make_shared<MeshTree>();
    built->triangles = std::make_unique<btTriangleMesh>(true, false);
    if (!CollectTriangles(mesh, *built->triangles, error))
        return nullptr;
    // The tree shape reads the triangles in place and does not own them; both stay together in
    // MeshTree.
    built->tree = std::make_unique<btBvhTriangleMeshShape>(built->triangles.get(), true);
    return built;
}

BuiltShape BuildShape(const ColliderShape& request, bool forceConvex, std::string& error,
                      std::shared_ptr<const MeshTree> tree) {
    BuiltShape built;
    built.request = request;
    switch (request.kind) {
        case ColliderShape::Kind::Box:
            // Bullet wants half extents: size (2, -4, 1) gives (1, 2, 0.5).
            built.shape = std::make_unique<btBoxShape>(ToBt(glm::abs(request.size) * 0.5f));
            break;
        case ColliderShape::Kind::Sphere:
            built.shape = std::make_unique<btSphereShape>(std::abs(request.radius));
            break;
        case ColliderShape::Kind::Mesh:
            BuildMesh(built, request.convex || forceConvex, error, std::move(tree));
            break;
    }
    return built;
}

// Needs a non-null shape. The signed scale is stored because offset() mirrors the centre with it,
// while Bullet gets absolute values.
void ScaleShape(BuiltShape& built, const Vector3& lossyScale) {
    built.scale = lossyScale;
    Vector3 scaling = glm::abs(lossyScale);
    if (built.request.kind == ColliderShape::Kind::Sphere) {
        // A sphere stays round by taking the largest axis: scale (-2, 1, 3) turns radius 0.5 into
        // 1.5.
        scaling = Vector3(std::max({scaling.x, scaling.y, scaling.z}));
    }
    built.shape->setLocalScaling(ToBt(scaling));
}

float SphereRadius(const BuiltShape& built) {
    if (!built.shape || built.request.kind != ColliderShape::Kind::Sphere)
        return 0.0f;
    return static_cast<const btSphereShape&>(*built.shape).getRadius();
}

}  // namespace engine::detail
