/*
 * Appends shapes to a mesh, offsetting their indices by the vertices already there.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::AddQuad(const UiVertex (&corners)[4]) {
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    // The two triangles share the diagonal from the first corner to the third, so corners must go
    // around the quad.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace engine
