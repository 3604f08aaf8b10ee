#include "game/mesh_clip_functions.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mesh.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"

namespace game {

namespace {

// The split pass looks at triangles starting below this position of the index list only.
constexpr size_t kSplitLimit = 10000;

// The mesh being cut: object-space vertices with their world positions and attributes.
// Attributes the mesh lacks (or holds for the wrong number of vertices) stay empty.
struct CutMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> world;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Color> colors;
};

template <class T>
std::vector<T> PerVertex(const std::vector<T>& values, size_t vertexCount) {
    return values.size() == vertexCount ? values : std::vector<T>{};
}

bool ValidTriangles(const std::vector<int>& triangles, size_t vertexCount) {
    if (triangles.size() % 3 != 0)
        return false;
    for (const int index : triangles) {
        if (index < 0 || size_t(index) >= vertexCount)
            return false;
    }
    return true;
}

// A new vertex at `point` (world space) on the edge from corner a to corner b; its
// attributes are those of the corners interpolated by K. Returns its index.
int AddCrossingVertex(CutMesh& mesh, const engine::Transform& transform, int a, int b, float K,
                      const engine::Vector3& point) {
    const auto ia = size_t(a), ib = size_t(b);
    mesh.vertices.push_back(transform.InverseTransformPoint(point));
    mesh.world.push_back(point);
    if (!mesh.uv.empty())
        mesh.uv.push_back(mesh.uv[ia] + (mesh.uv[ib] - mesh.uv[ia]) * K);
    // Not normalised, as the corners' normals are blended.
    if (!mesh.normals.empty())
        mesh.normals.push_back(mesh.normals[ia] + (mesh.normals[ib] - mesh.normals[ia]) * K);
    if (!mesh.colors.empty())
        mesh.colors.push_back(engine::Color::Lerp(mesh.colors[ia], mesh.colors[ib], K));
    return int(mesh.vertices.size() - 1);
}

// Which of the triangle's corners sits at `point`: the edges carry exact copies of them.
int CornerAt(const std::array<engine::Vector3, 3>& corners, const engine::Vector3& point) {
    for (int c = 0; c < 3; ++c) {
        if (corners[size_t(c)] == point)
            return c;
    }
    return -1;
}

// Splits triangle `tri` that crosses the plane into three with its winding, appended to
// `out`; false (nothing appended) when the two crossed edges share no corner.
bool SplitTriangle(CutMesh& mesh, const engine::Transform& transform, const ContactInfo& info,
                   const std::array<int, 3>& tri, std::vector<int>& out) {
    const std::array<engine::Vector3, 3> corners = {
        mesh.world[size_t(tri[0])], mesh.world[size_t(tri[1])], mesh.world[size_t(tri[2])]};
    const Line& r = info._collideInfos[0].first;
    const Line& q = info._collideInfos[1].first;
    const std::optional<engine::Vector3> lone = r.commonVec3(q);
    int j = -1;
    for (int c = 0; lone && c < 3 && j < 0; ++c) {
        if (engine::SamePoint(corners[size_t(c)], *lone))
            j = c;
    }
    if (j < 0)
        return false;

    auto addOn = [&](const Line& edge, float K, const engine::Vector3& point) {
        return AddCrossingVertex(mesh, transform, tri[size_t(CornerAt(corners, edge._v0))],
                                 tri[size_t(CornerAt(corners, edge._v1))], K, point);
    };
    const int onR = addOn(r, info.Ks[0].second, info._collideInfos[0].second);
    const int onQ = addOn(q, info.Ks[1].second, info._collideInfos[1].second);
    const engine::Vector3 rOther = r.getAnOtherPoint(*lone);
    // The new vertex on the edge from the lone corner to corner c.
    auto toward = [&](int c) { return engine::SamePoint(corners[size_t(c)], rOther) ? onR : onQ; };

    const int i0 = tri[0], i1 = tri[1], i2 = tri[2];
    std::array<int, 9> split{};
    if (j == 0) {
        const int A = toward(1), B = toward(2);
        split = {i0, A, B, A, i1, i2, i2, B, A};
    } else if (j == 1) {
        const int A = toward(0), B = toward(2);
        split = {i0, A, B, B, A, i1, i0, B, i2};
    } else {
        const int A = toward(1), B = toward(0);
        split = {i0, i1, A, B, A, i2, B, i0, A};
    }
    out.insert(out.end(), split.begin(), split.end());
    return true;
}

// Every crossed triangle split in place; what lies beyond the limit is copied as it is.
std::vector<int> SplitPass(CutMesh& mesh, const engine::Transform& transform, const M_Plane& plane,
                           const std::vector<int>& triangles) {
    std::vector<int> out;
    out.reserve(triangles.size());
    size_t next = 0;
    // out.size() is the position the walk has reached in the growing list.
    while (next < triangles.size() && out.size() < kSplitLimit) {
        const std::array<int, 3> tri = {triangles[next], triangles[next + 1], triangles[next + 2]};
        next += 3;
        const ContactInfo info = plane.getContactInfo(
            mesh.world[size_t(tri[0])], mesh.world[size_t(tri[1])], mesh.world[size_t(tri[2])]);
        if (!info.hasCollide() || !SplitTriangle(mesh, transform, info, tri, out))
            out.insert(out.end(), tri.begin(), tri.end());
    }
    out.insert(out.end(), triangles.begin() + std::ptrdiff_t(next), triangles.end());
    return out;
}

// A triangle stays when its vertex farthest from the plane lies above it.
bool Above(const CutMesh& mesh, const M_Plane& plane, const int* tri) {
    float farthest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float h = plane.SignedHeight(mesh.world[size_t(tri[c])]);
        if (std::abs(h) > std::abs(farthest))
            farthest = h;
    }
    return farthest > std::numeric_limits<float>::denorm_min();
}

std::vector<int> KeepPass(const CutMesh& mesh, const M_Plane& plane,
                          const std::vector<int>& triangles) {
    std::vector<int> kept;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (Above(mesh, plane, &triangles[t]))
            kept.insert(kept.end(), triangles.begin() + std::ptrdiff_t(t),
                        triangles.begin() + std::ptrdiff_t(t + 3));
    }
    return kept;
}

}  // namespace

void MeshClipFunctions::SetPlane(float y, const engine::Quaternion& rotation) {
    _CutPlane = M_Plane{y, rotation};
}

void MeshClipFunctions::Update() {
    if (!_CutPlane)
        return;
    // Cleared first, so a cut that fails is not tried again every frame.
    const M_Plane plane = *_CutPlane;
    _CutPlane.reset();
    Cut(plane);
}

void MeshClipFunctions::Cut(const M_Plane& plane) {
    auto* filter = GetComponent<engine::MeshFilter>();
    const std::shared_ptr<engine::Mesh> target = filter ? filter->mesh() : nullptr;
    if (!target) {
        engine::Log::Warning("[MeshClipFunctions] " + gameObject().name + ": no mesh to cut");
        return;
    }
    const size_t count = target->vertices().size();
    if (!ValidTriangles(target->triangles(), count)) {
        engine::Log::Warning("[MeshClipFunctions] " + gameObject().name +
                             ": triangle list does not fit the vertices, mesh left as it is");
        return;
    }
    CutMesh mesh{target->vertices(),
                 {},
                 PerVertex(target->uv(), count),
                 PerVertex(target->normals(), count),
                 PerVertex(target->colors(), count)};
    mesh.world.reserve(count);
    for (const engine::Vector3& v : mesh.vertices)
        mesh.world.push_back(transform().TransformPoint(v));
    plane.draw();

    const std::vector<int> split = SplitPass(mesh, transform(), plane, target->triangles());
    std::vector<int> kept = KeepPass(mesh, plane, split);
    if (kept.empty())
        return;
    const bool hasUV = !mesh.uv.empty(), hasNormals = !mesh.normals.empty();
    const bool hasColors = !mesh.colors.empty();
    target->SetVertices(std::move(mesh.vertices));
    target->SetTriangles(std::move(kept));
    if (hasUV)
        target->SetUV(std::move(mesh.uv));
    if (hasNormals)
        target->SetNormals(std::move(mesh.normals));
    if (hasColors)
        target->SetColors(std::move(mesh.colors));
}

}  // namespace game
