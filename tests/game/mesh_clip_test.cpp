/*
 * Cuts meshes with planes and checks what remains: the part above the plane survives, crossing
 * triangles are split and the hole is left open, while a cut that would leave nothing changes
 * nothing. Segment puts a mesh on an object with a MeshClipFunctions, a test calls Cut or queues a
 * plane with SetPlane, and MeshOf reads the result. Comparing areas and open edges keeps the
 * checks independent of triangle order. The closing tests take the arithmetic alone: Line finds
 * where an edge meets a height, and M_Plane picks the two crossed edges of a triangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mesh.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "game/line.h"
#include "game/m_plane.h"
#include "game/mesh_clip_functions.h"
#include "support/engine_fixture.h"

namespace {

using engine::Mesh;
using engine::Vector3;
using game::M_Plane;
using game::MeshClipFunctions;

// Serves both as the tolerance of position checks and as the grid size in OpenEdges, so changing
// it also changes which vertices count as one point there.
constexpr float kEps = 1e-4f;

// Half the length of the cross product of two sides: legs of 1 and 2 at a right angle give 1. The
// pointer must lead to three consecutive valid indices.
float Area(const std::vector<Vector3>& v, const int* tri) {
    return 0.5f * glm::length(glm::cross(v[size_t(tri[1])] - v[size_t(tri[0])],
                                         v[size_t(tri[2])] - v[size_t(tri[0])]));
}

// Total area of the triangles for which `pick` (given the face's unit normal) holds.
float AreaWhere(const Mesh& mesh, const std::function<bool(const Vector3&)>& pick) {
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<int>& t = mesh.triangles();
    float sum = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 n = glm::cross(v[size_t(t[i + 1])] - v[size_t(t[i])],
                                     v[size_t(t[i + 2])] - v[size_t(t[i])]);
        // Degenerate triangles are skipped because normalizing a zero vector gives NaN; they have
        // no area to add anyway.
        if (glm::length(n) > 0 && pick(glm::normalize(n)))
            sum += Area(v, &t[i]);
    }
    return sum;
}

float TotalArea(const Mesh& mesh) {
    return AreaWhere(mesh, [](const Vector3&) { return true; });
}

// Edges counted by position (the generated meshes split vertices at creases); those used
// by one triangle only are the holes of the surface.
std::vector<std::pair<Vector3, Vector3>> OpenEdges(const Mesh& mesh) {
    // Rounds to steps of kEps, so vertices split at a crease share a key: 1.00004 becomes 10000,
    // and 1.00006 already becomes 10001.
    auto key = [](const Vector3& p) {
        return std::make_tuple(std::lround(p.x / kEps), std::lround(p.y / kEps),
                               std::lround(p.z / kEps));
    };
    using Key = decltype(key(Vector3()));
    std::map<std::pair<Key, Key>, int> uses;
    std::map<std::pair<Key, Key>, std::pair<Vector3, Vector3>> points;
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<int>& t = mesh.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            // The remainder is taken before i is added, so the third edge runs from the last
            // corner back to the first.
            const Vector3 a = v[size_t(t[i + size_t(e)])], b = v[size_t(t[i + size_t(e + 1) % 3])];
            const Key ka = key(a), kb = key(b);
            // Neighbouring triangles walk their shared edge in opposite directions; putting the
            // smaller key first makes both count as the same edge.
            const std::pair<Key, Key> edge = ka < kb ? std::pair(ka, kb) : std::pair(kb, ka);
            ++uses[edge];
            points[edge] = {a, b};
        }
    }
    std::vector<std::pair<Vector3, Vector3>> open;
    for (const auto& [edge, count] : uses) {
        if (count == 1)
            open.push_back(points[edge]);
    }
    return open;
}

class MeshClipTest : public spindrop::test::EngineTest {
protected:
    // A pole segment: a cylinder of radius 1 from y = 0 to y = 2, placed at `position`.
    MeshClipFunctions& Segment(std::shared_ptr<Mesh> mesh, const Vector3& position = {0, 5, 0}) {
        // The test for ill-fitting triangle lists looks for this name in the logged message.
        engine::GameObject& object = engine::GameObject::Create("Pole");
        object.transform().SetPosition(position);
        // The mesh is assigned as the shared one, while MeshOf reads the object's own through
        // mesh(). A mesh kept by the caller therefore stays uncut and can serve as the reference.
        object.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
        return object.AddComponent<MeshClipFunctions>();
    }
    static std::shared_ptr<Mesh> Pole() { return engine::MeshGen::Cylinder(1.0f, 2.0f, 24); }
    static Mesh& MeshOf(MeshClipFunctions& clip) {
        return *clip.GetComponent<engine::MeshFilter>()->mesh();
    }
};

TEST_F(MeshClipTest, PoleKeepsWhatLiesAbovePlanesAtEveryHeight) {
    const std::shared_ptr<Mesh> pole = Pole();
    // Selects upward faces, so this is the area of one cap; the equal bottom cap makes a whole
    // pole 2 * cap + side.
    const float cap = AreaWhere(*pole, [](const Vector3& n) { return n.y > 0.9f; });
    const float side = AreaWhere(*pole, [](const Vector3& n) { return std::abs(n.y) < 0.1f; });
    struct Case {
        const char* what;
        float worldY;      // the segment spans 5 ... 7
        float keptArea;    // of the mesh after the cut
        bool newVertices;  // crossings were split
        bool unchanged;    // the triangle list is the original one
    };
    // The kept share of the side is the height left above the plane over the full height: at 6.5
    // it is (7 - 6.5) / 2 = 0.25. The top cap stays in each row, and the bottom cap is lost once
    // the plane reaches it.
    const Case cases[] = {
        {"through the middle", 6.0f, cap + side * 0.5f, true, false},
        {"near the top", 6.5f, cap + side * 0.25f, true, false},
        {"on the bottom rim: the bottom goes, nothing splits", 5.0f, cap + side, false, false},
        {"below: everything stays", 4.0f, 2 * cap + side, false, true},
        {"on the top: nothing would stay", 7.0f, 2 * cap + side, false, true},
        {"above: nothing would stay", 8.0f, 2 * cap + side, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshClipFunctions& clip = Segment(Pole());
        // The plane is given in world space but vertices are local. With the segment at y = 5, a
        // plane at 6 cuts at local height 1, which is why 5 is added back in the checks below.
        clip.Cut(M_Plane{c.worldY, engine::Identity()});
        const Mesh& cut = MeshOf(clip);

        EXPECT_NEAR(TotalArea(cut), c.keptArea, 1e-3f);
        EXPECT_EQ(cut.vertexCount() > pole->vertexCount(), c.newVertices);
        EXPECT_EQ(cut.triangles() == pole->triangles(), c.unchanged);
        // An unchanged mesh still reaches down to the segment's bottom at 5, whatever the plane's
        // height.
        const float lowest = c.unchanged ? 5.0f : c.worldY;
        for (const int index : cut.triangles())
            EXPECT_GE(cut.vertices()[size_t(index)].y + 5.0f, lowest - kEps);
        // No cap is added: the only hole is the cut itself.
        for (const auto& [a, b] : OpenEdges(cut)) {
            // A closed, uncut pole has no open edges and skips this loop. After a cut, a gap
            // anywhere else would appear here at the wrong height.
            EXPECT_NEAR(a.y + 5.0f, c.worldY, kEps);
            EXPECT_NEAR(b.y + 5.0f, c.worldY, kEps);
        }
    }
}

TEST_F(MeshClipTest, CutKeepsWindingAndBlendsNormalsAndUvAtTheCrossings) {
    MeshClipFunctions& clip = Segment(Pole());
    // New vertices are appended behind the original ones, so indices from this count onwards are
    // the crossings.
    const int before = MeshOf(clip).vertexCount();
    clip.Cut(M_Plane{6.0f, engine::Identity()});
    const Mesh& cut = MeshOf(clip);
    ASSERT_EQ(cut.uv().size(), size_t(cut.vertexCount()));
    ASSERT_EQ(cut.normals().size(), size_t(cut.vertexCount()));

    for (size_t v = size_t(before); v < size_t(cut.vertexCount()); ++v) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(cut.vertices()[v].y, 1.0f, kEps);
        // Side uv runs from v = 0 at the bottom to 1 at the top.
        EXPECT_NEAR(cut.uv()[v].y, 0.5f, kEps);
        EXPECT_GE(cut.uv()[v].x, 0.0f);
        EXPECT_LE(cut.uv()[v].x, 1.0f);
        const Vector3 n = cut.normals()[v];
        EXPECT_NEAR(n.y, 0.0f, kEps);
        // A crossing's normal is a blend of the normals at the edge's ends, so it may lean
        // slightly but must still point outwards.
        EXPECT_GT(glm::dot(n, glm::normalize(Vector3(cut.vertices()[v].x, 0, cut.vertices()[v].z))),
                  0.95f);
        // Blending two unit normals linearly can shorten the result but not lengthen it, hence an
        // upper bound only.
        EXPECT_LE(glm::length(n), 1.0f + kEps);
    }
    const std::vector<Vector3>& p = cut.vertices();
    const std::vector<int>& t = cut.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = glm::cross(p[size_t(t[i + 1])] - p[size_t(t[i])],
                                        p[size_t(t[i + 2])] - p[size_t(t[i])]);
        // The direction of such a thin triangle is mostly rounding error, so its winding cannot be
        // judged.
        if (glm::length(face) < 1e-6f)
            continue;
        const Vector3 normals = cut.normals()[size_t(t[i])] + cut.normals()[size_t(t[i + 1])] +
                                cut.normals()[size_t(t[i + 2])];
        // The vertex normals point out of the pole, so a face normal that agrees with their sum
        // shows that the corner order survived the cut.
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3 << " turned over";
    }
}

TEST_F(MeshClipTest, TiltedPlaneHalvesThePoleAlongItsAxis) {
    // A quarter turn about z takes the plane's up direction from +y to -x, so the plane contains
    // the pole's axis.
    const engine::Quaternion upright = engine::AngleAxis(90.0f, {0, 0, 1});
    // At the origin local and world coordinates agree, so vertices can be compared with the plane
    // directly.
    MeshClipFunctions& clip = Segment(Pole(), {0, 0, 0});
    const float whole = TotalArea(MeshOf(clip));
    clip.Cut(M_Plane{0.0f, upright});
    const Mesh& cut = MeshOf(clip);

    const Vector3 up = upright * Vector3(0, 1, 0);
    EXPECT_NEAR(TotalArea(cut), whole * 0.5f, 1e-2f);
    for (const int index : cut.triangles())
        EXPECT_GE(glm::dot(cut.vertices()[size_t(index)], up), -kEps);
}

TEST_F(MeshClipTest, AttributesTheMeshLacksStayAbsent) {
    struct Case {
        bool uv, normals, colors;
    };
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true},
                         Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "uv " << c.uv << " normals " << c.normals << " colours " << c.colors);
        std::shared_ptr<Mesh> pole = Pole();
        // An empty list takes the attribute away. Colours work the other way round: the generated
        // pole has none, so they are added on request.
        if (!c.uv)
            pole->SetUV({});
        if (!c.normals)
            pole->SetNormals({});
        if (c.colors)
            pole->SetColors(std::vector<engine::Color>(size_t(pole->vertexCount())));
        MeshClipFunctions& clip = Segment(pole);
        clip.Cut(M_Plane{6.0f, engine::Identity()});
        const Mesh& cut = MeshOf(clip);
        const size_t count = size_t(cut.vertexCount());
        // Without new vertices the sizes below would match even if the cut ignored the attributes,
        // so a split has to have happened first.
        ASSERT_GT(count, size_t(pole->vertexCount()));
        EXPECT_EQ(cut.uv().size(), c.uv ? count : 0);
        EXPECT_EQ(cut.normals().size(), c.normals ? count : 0);
        EXPECT_EQ(cut.colors().size(), c.colors ? count : 0);
    }
}

// One triangle against the plane y = 0, beside a triangle well above it that always stays
// (so the mesh changes whatever happens to the first).
TEST_F(MeshClipTest, VerticesOnThePlaneAndDegenerateTrianglesDoNotSplit) {
    struct Case {
        const char* what;
        Vector3 a, b, c;
        size_t triangles;  // after the cut, the one above included
        // Corners of dropped triangles stay in the vertex list, so 6 means that nothing split and
        // 8 that two crossings were added.
        int vertices;
    };
    // A triangle that is not split stays or goes as a whole, decided by its corner farthest from
    // the plane. Heights 0, 2, -1 keep it because 2 is farthest, while 0, 1, -3 drop it because of
    // -3. In a tie such as 1, -1, 0 the earlier corner decides.
    const Case cases[] = {
        {"on the plane, farthest above: stays whole", {0, 0, 0}, {1, 2, 0}, {2, -1, 0}, 2, 6},
        {"on the plane, farthest below: goes", {0, 0, 0}, {1, 1, 0}, {2, -3, 0}, 1, 6},
        {"equally far both sides: the first decides", {0, 1, 0}, {1, -1, 0}, {2, 0, 0}, 2, 6},
        {"collinear across the plane", {0, 1, 0}, {0, -1, 0}, {0, 0.5f, 0}, 2, 6},
        {"one point below", {0, -1, 0}, {0, -1, 0}, {0, -1, 0}, 1, 6},
        {"two corners at one point across the plane", {0, 1, 0}, {0, 1, 0}, {0, -1, 0}, 2, 6},
        {"a sliver across: split, the part above stays",
         {0, 1, 0},
         {1, -1, 0},
         {1.001f, -1, 0},
         2,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({c.a, c.b, c.c, {0, 5, 0}, {0, 5, 1}, {1, 5, 0}});
        mesh->SetTriangles({0, 1, 2, 3, 4, 5});
        mesh->RecalculateNormals();
        MeshClipFunctions& clip = Segment(mesh, {0, 0, 0});
        clip.Cut(M_Plane{0.0f, engine::Identity()});
        const Mesh& cut = MeshOf(clip);
        EXPECT_EQ(cut.triangles().size(), c.triangles * 3);
        EXPECT_EQ(cut.vertexCount(), c.vertices);
    }
}

TEST_F(MeshClipTest, SplitsOnlyTrianglesStartingBelowTheWalkLimit) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int k = 0; k < 4000; ++k) {
        const float x = float(k);
        // One corner above and two below: each split adds two vertices and leaves a single
        // triangle above the plane.
        vertices.insert(vertices.end(), {{x, 1, 0}, {x + 0.5f, -1, 0}, {x + 1, -1, 0}});
        triangles.insert(triangles.end(), {3 * k, 3 * k + 1, 3 * k + 2});
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    MeshClipFunctions& clip = Segment(mesh, {0, 0, 0});
    clip.Cut(M_Plane{0.0f, engine::Identity()});
    // Each split puts nine indices in place of three: the walk ends at position 10008,
    // after 1112 splits; the triangles past it stay whole (their top corner keeps them).
    EXPECT_EQ(MeshOf(clip).vertexCount(), 12000 + 2 * 1112);
    // The 1112 split triangles leave one piece each and the other 2888 stay whole, which makes
    // 4000 again.
    EXPECT_EQ(MeshOf(clip).triangles().size(), size_t(3 * (1112 + 4000 - 1112)));
}

TEST_F(MeshClipTest, PendingPlaneCutsTheObjectsOwnMeshOnceAtTheNextFrame) {
    // Nothing passes this object to the clip; it is found by its name and moved to the plane's
    // position, as the last check shows.
    engine::GameObject& shown = engine::GameObject::Create("Plane");
    const std::shared_ptr<Mesh> shared = Pole();
    MeshClipFunctions& clip = Segment(shared);
    const std::vector<int> whole = shared->triangles();

    const engine::Quaternion tilt = engine::AngleAxis(10.0f, {1, 0, 0});
    // SetPlane only stores the plane, so the mesh is still whole until a frame runs.
    clip.SetPlane(6.0f, tilt);
    EXPECT_EQ(MeshOf(clip).triangles(), whole);
    Frames(1);
    EXPECT_FALSE(clip._CutPlane.has_value());
    const Mesh& cut = MeshOf(clip);
    EXPECT_NE(cut.triangles(), whole);
    // The version exposes any later write to the mesh, even one that would leave the same
    // triangles.
    const uint64_t version = cut.version();
    Frames(2);
    EXPECT_EQ(cut.version(), version);
    // Clones sharing the segment's mesh keep it whole.
    EXPECT_EQ(shared->triangles(), whole);

    // The height is measured from the world origin along the tilted up axis, not from the
    // segment's position.
    const Vector3 at = tilt * Vector3(0, 6, 0);
    EXPECT_NEAR(glm::distance(shown.transform().position(), at), 0.0f, kEps);
}

TEST_F(MeshClipTest, TriangleListThatDoesNotFitTheVerticesLeavesTheMeshAlone) {
    // The three ways a list can fail to fit: an index past the three vertices, a negative index,
    // and a length that is not a multiple of three. They have to be caught before the walk, which
    // would otherwise read out of bounds.
    for (const std::vector<int>& triangles :
         {std::vector<int>{0, 1, 7}, std::vector<int>{0, 1, -1}, std::vector<int>{0, 1, 2, 0}}) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{0, 1, 0}, {1, -1, 0}, {2, -1, 0}});
        mesh->SetTriangles(triangles);
        MeshClipFunctions& clip = Segment(mesh, {0, 0, 0});
        // Drops the message of the previous row, which would otherwise satisfy the check below.
        log.Clear();
        clip.Cut(M_Plane{0.0f, engine::Identity()});
        EXPECT_EQ(MeshOf(clip).triangles(), triangles);
        EXPECT_EQ(MeshOf(clip).vertexCount(), 3);
        EXPECT_TRUE(log.Contains("[MeshClipFunctions] Pole: triangle list does not fit"));
    }
}

TEST(LineTest, CrossingOfAHeight) {
    struct Case {
        game::Line edge;
        float y;
        bool crosses;
        float K;
        Vector3 point;
    };
    // K is the fraction of the way from _v0 to _v1. From height -1 to 3 the crossing of 0 lies at
    // 1 / 4 = 0.25, which puts x at 0.25 * 2 = 0.5 and z at 0.25 * 4 = 1. Touching the height with
    // an endpoint does not count as crossing.
    const Case cases[] = {
        {{{0, 1, 0}, {0, -1, 0}}, 0, true, 0.5f, {0, 0, 0}},
        {{{0, -1, 0}, {2, 3, 4}}, 0, true, 0.25f, {0.5f, 0, 1}},
        {{{0, 3, 0}, {0, 1, 0}}, 2.5f, true, 0.25f, {0, 2.5f, 0}},
        {{{0, 0, 0}, {0, 1, 0}}, 0, false, 0, {}},  // an endpoint on the height
        {{{0, 1, 0}, {0, 0, 0}}, 0, false, 0, {}},
        {{{0, 1, 0}, {0, 2, 0}}, 0, false, 0, {}},  // one side
        {{{0, 1, 0}, {5, 1, 0}}, 1, false, 0, {}},  // along it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge._v0.y << " to " << c.edge._v1.y << " at " << c.y);
        const auto crossing = c.edge.getColide(c.y);
        ASSERT_EQ(crossing.has_value(), c.crosses);
        if (!crossing)
            continue;
        EXPECT_NEAR(crossing->K, c.K, 1e-6f);
        EXPECT_NEAR(glm::distance(crossing->point, c.point), 0.0f, 1e-6f);
        // Compared exactly: the crossing must lie on the requested height itself, without
        // interpolation error.
        EXPECT_EQ(crossing->point.y, c.y);
    }
}

TEST(LineTest, SharedAndOtherEndpoint) {
    const game::Line r{{0, 0, 0}, {1, 0, 0}};
    // The first point is slightly off r's end, so endpoints have to match within a tolerance. The
    // point returned is r's own, exactly (1, 0, 0).
    const game::Line q{{1.000001f, 0, 0}, {1, 1, 0}};
    ASSERT_TRUE(r.commonVec3(q).has_value());
    EXPECT_EQ(*r.commonVec3(q), Vector3(1, 0, 0));
    EXPECT_FALSE(r.commonVec3(game::Line{{5, 0, 0}, {6, 0, 0}}).has_value());
    EXPECT_EQ(r.getAnOtherPoint({1, 0, 0}), Vector3(0, 0, 0));
    EXPECT_EQ(r.getAnOtherPoint({0, 0, 0}), Vector3(1, 0, 0));
}

TEST(MPlaneTest, CrossedEdgesInTheirOrderWithWorldPointsAndK) {
    // Which corner lies alone above y = 0 decides which two edges cross.
    struct Case {
        Vector3 p0, p1, p2;
        game::Line first, second;
        float K0, K1;
    };
    const Vector3 up{0, 2, 0}, a{2, -2, 0}, b{0, -2, 2};
    // Edges keep the direction of the winding p0 to p1, p1 to p2, p2 to p0. When p2 is the lone
    // corner, the edge p2 to p0 is listed before p1 to p2.
    const Case cases[] = {
        {up, a, b, {up, a}, {b, up}, 0.5f, 0.5f},
        {a, up, b, {a, up}, {up, b}, 0.5f, 0.5f},
        {a, b, up, {up, a}, {b, up}, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        const game::ContactInfo info =
            M_Plane{0, engine::Identity()}.getContactInfo(c.p0, c.p1, c.p2);
        // Both entries are indexed below, so the test has to stop here if there was no crossing.
        ASSERT_TRUE(info.hasCollide());
        EXPECT_EQ(info._collideInfos[0].first._v0, c.first._v0);
        EXPECT_EQ(info._collideInfos[0].first._v1, c.first._v1);
        EXPECT_EQ(info._collideInfos[1].first._v0, c.second._v0);
        EXPECT_EQ(info._collideInfos[1].first._v1, c.second._v1);
        EXPECT_NEAR(info.Ks[0].second, c.K0, 1e-6f);
        EXPECT_NEAR(info.Ks[1].second, c.K1, 1e-6f);
        // Corner heights of 2 and -2 are symmetric about the plane, so each crossing is the
        // midpoint of its edge.
        for (const auto& [edge, point] : info._collideInfos)
            EXPECT_NEAR(glm::distance(point, (edge._v0 + edge._v1) * 0.5f), 0.0f, 1e-5f);
    }

    // A plane turned upright: the crossing is found in its frame and handed back in world space.
    const engine::Quaternion upright = engine::AngleAxis(90.0f, {0, 0, 1});
    const Vector3 side = upright * Vector3(0, 1, 0);
    // Along the plane's normal the corners lie at 3, -1 and -1, since the added offsets run within
    // the plane. The plane is at 1, so K is (3 - 1) / (3 + 1) = 0.5.
    const game::ContactInfo turned = M_Plane{1.0f, upright}.getContactInfo(
        side * 3.0f, side * -1.0f + Vector3(0, 0, 1), side * -1.0f + Vector3(0, 1, 0));
    ASSERT_TRUE(turned.hasCollide());
    for (const auto& [edge, point] : turned._collideInfos)
        EXPECT_NEAR(glm::dot(point, side), 1.0f, 1e-5f);
    EXPECT_NEAR(turned.Ks[0].second, 0.5f, 1e-5f);
}

}  // namespace
