/*
 * Checks that normals, bounds and the version counter follow from the vertices and triangle
 * indices a mesh is given.
 */
#include <gtest/gtest.h>

#include "engine/core/mesh.h"

namespace {

using engine::Mesh;
using engine::Vector3;

TEST(MeshTest, NormalsFaceTheClockwiseSideAndBoundsHoldEveryVertex) {
    Mesh mesh("Quad");
    // A unit quad in the x-y plane, clockwise when seen from -z.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Both triangles keep the clockwise order and share the diagonal from 0 to 2.
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();

    ASSERT_EQ(mesh.normals().size(), 4u);
    for (const Vector3& n : mesh.normals()) {
        EXPECT_NEAR(n.z, -1.0f, 1e-5f);
    }
    EXPECT_EQ(mesh.bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh.bounds().size(), Vector3(1, 1, 0));
}

TEST(MeshTest, EveryEditBumpsTheVersionAndBadIndicesAreSkipped) {
    Mesh mesh;
    const uint64_t start = mesh.version();
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    const uint64_t afterVertices = mesh.version();
    // The second triangle names vertex 7 of only three and is skipped. The first lies in the x-z
    // plane and alone gives the normal +y.
    mesh.SetTriangles({0, 2, 1, 0, 7, 1});
    mesh.RecalculateNormals();
    EXPECT_GT(afterVertices, start);
    EXPECT_GT(mesh.version(), afterVertices);
    EXPECT_NEAR(mesh.normals()[0].y, 1.0f, 1e-5f);

    mesh.Clear();
    EXPECT_TRUE(mesh.vertices().empty());
    EXPECT_EQ(mesh.bounds().size(), Vector3(0));
}

}  // namespace
