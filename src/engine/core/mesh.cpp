/*
 * Stores triangle geometry and derives normals and bounds from it. Each setter replaces one array
 * and bumps the version that users compare to spot changes. The arrays are set independently and
 * not checked against each other, so RecalculateNormals should be called again after vertices or
 * triangles change.
 */
#include "engine/core/mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    normals_.clear();
    colors_.clear();
    bounds_ = {};
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3(0.0f));
    const size_t count = vertices_.size();
    // A trailing one or two indices that don't complete a triangle are ignored.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Triangles may still refer to an older, longer vertex list, so those with an index out of
        // range are skipped instead of read.
        if (a < 0 || b < 0 || c < 0 || size_t(a) >= count || size_t(b) >= count ||
            size_t(c) >= count) {
            continue;
        }
        // Not normalised: the length is twice the area, which weights the sum.
        const Vector3 n = glm::cross(vertices_[size_t(b)] - vertices_[size_t(a)],
                                     vertices_[size_t(c)] - vertices_[size_t(a)]);
        sums[size_t(a)] += n;
        sums[size_t(b)] += n;
        sums[size_t(c)] += n;
    }
    for (Vector3& n : sums) {
        const float length = glm::length(n);
        // A vertex with no usable triangle, or whose normals cancel out, gets straight up,
        // avoiding a division by zero.
        n = length > 0 ? n / length : Vector3(0, 1, 0);
    }
    normals_ = std::move(sums);
    Touch();
}

// Doesn't bump the version itself; SetVertices does that after calling it.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Seeded from a real vertex, because starting at zero would stretch the box to the origin.
    Vector3 lo = vertices_[0];
    Vector3 hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
