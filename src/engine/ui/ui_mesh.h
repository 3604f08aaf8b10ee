// Triangles a graphic hands to the UI renderer, in the graphic's own rectangle space, with
// texture coordinates in texels of the texture they sample.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class TextureSource;

struct UiVertex {
    Vector2 position;
    Vector2 uv;  // texels
    Color color;
};

struct UiMesh {
    const TextureSource* texture = nullptr;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const UiVertex (&corners)[4]);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

}  // namespace engine
