// Triangle geometry shared by reference (std::shared_ptr<Mesh>) between colliders and
// renderers. Triangles are index triples, clockwise when seen from the front.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Mesh : public Object {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    // Optional: empty when the mesh has no vertex colours.
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    void Clear();

    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    // Bounds of the vertices; SetVertices recalculates them too.
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    int vertexCount() const { return int(vertices_.size()); }
    // Bumped on every edit, so colliders and GPU buffers know when to rebuild.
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
