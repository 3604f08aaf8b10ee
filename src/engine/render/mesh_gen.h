// Meshes built in code: the scene ships no model files. Triangles wind clockwise seen
// from outside (the left-handed front face); normals and uv are filled in.
#pragma once

#include <memory>

#include "engine/core/mesh.h"

namespace engine::MeshGen {

// A cube of edge `size` centred on the origin, flat-shaded, uv 0..1 on each face.
std::shared_ptr<Mesh> Cube(float size = 1.0f);
// A box of the given edge lengths centred on the origin, like Cube.
std::shared_ptr<Mesh> Box(const Vector3& size, const char* name = "Box");
// A UV sphere of `radius`, smooth-shaded.
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 12, int segments = 24);
// A square in the XY plane facing -Z (towards a default camera).
std::shared_ptr<Mesh> Quad(float size = 1.0f);
// A part of a flat ring about the Y axis between `innerRadius` and `outerRadius`, from
// y = 0 down to -`height`, starting at `startDegrees` (0 is +Z, growing towards +X) and
// spanning `sweepDegrees`.
std::shared_ptr<Mesh> RingSector(float innerRadius, float outerRadius, float height,
                                 float startDegrees, float sweepDegrees);
// A closed cylinder about the Y axis from y = 0 up to `height`.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);

}  // namespace engine::MeshGen
