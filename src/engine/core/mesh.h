// Triangle mesh data, editable at run time. Shared between filters and colliders through
// std::shared_ptr<Mesh>; every edit bumps version() so GPU buffers and collision shapes
// rebuild only when the data changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(const Vector3& p) const;
    void Encapsulate(const Vector3& p);
};

class Mesh : public Object {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }  // 3 indices a triangle
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Color>& colors() const { return colors_; }

    // Setting vertices recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    void SetTriangles(std::vector<int> triangles);
    void SetUv(std::vector<Vector2> uv);
    void SetNormals(std::vector<Vector3> normals);
    void SetColors(std::vector<Color> colors);
    void Clear();

    // Smooth normals from the triangles (area-weighted per shared vertex).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    int vertexCount() const { return int(vertices_.size()); }
    uint64_t version() const { return version_; }

private:
    void Touch() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
