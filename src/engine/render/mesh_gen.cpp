/*
 * Builds meshes from formulas, each through a local Builder. A shape function adds vertices, joins
 * them by index into triangles or quads with a rough outward direction, and ends with Build, which
 * hands the arrays to a new Mesh. Corner order need not match the winding, because Triangle checks
 * each face against that direction and flips it if needed. Flat faces get vertices of their own,
 * while curved walls use radial normals so that the facets shade smoothly.
 */
#include "engine/render/mesh_gen.h"

#include <cmath>
#include <vector>

namespace engine::MeshGen {
namespace {

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Pushes to all three arrays together, so one index names the same vertex in each. Cylinder
    // passes a reference into `vertices` itself: push_back copes with that, but `p` may dangle
    // afterwards and must not be read again here.
    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return int(vertices.size()) - 1;
    }
    // Winds the triangle so it faces along `outward`.
    void Triangle(int a, int b, int c, const Vector3& outward) {
        // The cross product points to the side from which a, b, c run clockwise in left-handed
        // axes. For Quad's corners (-h,-h), (-h,h), (h,h) it points to -Z, which agrees with the
        // normal, so the order stays.
        const Vector3 face = glm::cross(vertices[size_t(b)] - vertices[size_t(a)],
                                        vertices[size_t(c)] - vertices[size_t(a)]);
        if (glm::dot(face, outward) < 0)
            std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // a, b, c, d go round the quad's edge.
    void Quad(int a, int b, int c, int d, const Vector3& outward) {
        // Both halves share the diagonal a-c, so corners given out of edge order would overlap or
        // leave a gap.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // A flat quad from four corners in order round its edge.
    void FlatQuad(const Vector3 (&p)[4], const Vector3& normal) {
        const int a = Add(p[0], normal, {0, 0});
        const int b = Add(p[1], normal, {0, 1});
        const int c = Add(p[2], normal, {1, 1});
        const int d = Add(p[3], normal, {1, 0});
        Quad(a, b, c, d, normal);
    }
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        // Moving empties the builder's arrays, so Build comes last and once per builder.
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Zero degrees is +Z and 90 is +X: 90 degrees at radius 2 gives (2, y, 0). A negative radius gives
// the opposite point, which RingSector uses for inward normals.
Vector3 OnCircle(float degrees, float radius, float y) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::sin(r) * radius, y, std::cos(r) * radius};
}

}  // namespace

std::shared_ptr<Mesh> Cube(float size) {
    return Box({size, size, size}, "Cube");
}

std::shared_ptr<Mesh> Box(const Vector3& size, const char* name) {
    Builder b;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : axes) {
        // `up` must not be parallel to `n`, or the cross product below would be zero and the face
        // would collapse. The top and bottom faces therefore use Z.
        const Vector3 up = std::abs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        const Vector3 right = glm::cross(n, up);
        // Products with `h` are per component, so `n` picks the half extent on its own axis: size
        // (2, 4, 6) and n (0, 1, 0) give the centre (0, 2, 0).
        const Vector3 c = n * h;
        const Vector3 corners[4] = {c + (-right - up) * h, c + (-right + up) * h,
                                    c + (right + up) * h, c + (right - up) * h};
        b.FlatQuad(corners, n);
    }
    return b.Build(name);
}

std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments) {
    // With a single ring both tests in the triangle loop would fail and the mesh would have no
    // faces.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    Builder b;
    for (int i = 0; i <= rings; ++i) {
        const float theta = Mathf::PI * float(i) / float(rings);
        // Runs to `segments` inclusive: the last column repeats the first one's positions with u =
        // 1 instead of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * Mathf::PI * float(j) / float(segments);
            const Vector3 n(std::sin(theta) * std::sin(phi), std::cos(theta),
                            std::sin(theta) * std::cos(phi));
            b.Add(n * radius, n, {float(j) / float(segments), 1.0f - float(i) / float(rings)});
        }
    }
    const int row = segments + 1;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            // `a` is on the upper ring and `c` right below it. With 24 segments a row holds 25
            // vertices, so i = 1, j = 2 gives a = 27 and c = 52.
            const int a = i * row + j, c = (i + 1) * row + j;
            const Vector3 out = b.normals[size_t(a)] + b.normals[size_t(c + 1)];
            // On the first ring a and a + 1 both lie on the pole, and on the last c and c + 1 do,
            // so each would make a triangle of no area. Those cells get one triangle instead of
            // two.
            if (i > 0)
                b.Triangle(a, a + 1, c + 1, out);
            if (i < rings - 1)
                b.Triangle(a, c + 1, c, out);
        }
    }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Quad(float size) {
    Builder b;
    const float h = size * 0.5f;
    const Vector3 corners[4] = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    b.FlatQuad(corners, {0, 0, -1});
    return b.Build("Quad");
}

std::shared_ptr<Mesh> RingSector(float innerRadius, float outerRadius, float height,
                                 float startDegrees, float sweepDegrees) {
    Builder b;
    // Keeps each step to 10 degrees or less: a sweep of 95 gives 10 steps of 9.5. A sweep of zero
    // still gives one step.
    const int steps = std::max(1, int(std::ceil(std::abs(sweepDegrees) / 10.0f)));
    const float end = startDegrees + sweepDegrees;
    for (int s = 0; s < steps; ++s) {
        // Both angles are worked out from the start, not summed up, so one step's a1 equals the
        // next one's a0 and the pieces meet exactly.
        const float a0 = startDegrees + sweepDegrees * float(s) / float(steps);
        const float a1 = startDegrees + sweepDegrees * float(s + 1) / float(steps);
        const Vector3 top[4] = {OnCircle(a0, innerRadius, 0), OnCircle(a0, outerRadius, 0),
                                OnCircle(a1, outerRadius, 0), OnCircle(a1, innerRadius, 0)};
        b.FlatQuad(top, {0, 1, 0});
        const Vector3 bottom[4] = {top[0] - Vector3(0, height, 0), top[1] - Vector3(0, height, 0),
                                   top[2] - Vector3(0, height, 0), top[3] - Vector3(0, height, 0)};
        // The corners keep the top's order; the downward normal makes Triangle reverse them.
        b.FlatQuad(bottom, {0, -1, 0});
        for (const float radius : {outerRadius, innerRadius}) {
            const float sign = radius == outerRadius ? 1.0f : -1.0f;
            // The sign serves as the radius, so the inner wall's normals point towards the axis.
            const Vector3 n0 = OnCircle(a0, sign, 0), n1 = OnCircle(a1, sign, 0);
            const float u0 = float(s) / float(steps), u1 = float(s + 1) / float(steps);
            const int p = b.Add(OnCircle(a0, radius, 0), n0, {u0, 1});
            const int q = b.Add(OnCircle(a1, radius, 0), n1, {u1, 1});
            const int r = b.Add(OnCircle(a1, radius, -height), n1, {u1, 0});
            const int t = b.Add(OnCircle(a0, radius, -height), n0, {u0, 0});
            b.Quad(p, q, r, t, n0 + n1);
        }
    }
    for (const float angle : {startDegrees, end}) {
        // End caps face away from the sector, along the tangent.
        const float away = angle == startDegrees ? -90.0f : 90.0f;
        // With start 0 and sweep 90, the start cap faces -90 degrees, which is -X, and the end cap
        // faces 180, which is -Z. A negative sweep swaps the sides.
        const Vector3 n = OnCircle(angle + away * Mathf::Sign(sweepDegrees), 1, 0);
        const Vector3 cap[4] = {OnCircle(angle, innerRadius, 0), OnCircle(angle, outerRadius, 0),
                                OnCircle(angle, outerRadius, -height),
                                OnCircle(angle, innerRadius, -height)};
        b.FlatQuad(cap, n);
    }
    return b.Build("RingSector");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    // With two segments n0 and n1 would be opposite and cancel out, leaving the wall quads no
    // outward direction.
    segments = std::max(segments, 3);
    Builder b;
    const int topCenter = b.Add({0, height, 0}, {0, 1, 0}, {0.5f, 0.5f});
    const int bottomCenter = b.Add({0, 0, 0}, {0, -1, 0}, {0.5f, 0.5f});
    for (int s = 0; s < segments; ++s) {
        const float a0 = 360.0f * float(s) / float(segments);
        const float a1 = 360.0f * float(s + 1) / float(segments);
        const Vector3 n0 = OnCircle(a0, 1, 0), n1 = OnCircle(a1, 1, 0);
        const float u0 = float(s) / float(segments), u1 = float(s + 1) / float(segments);
        const int p = b.Add(n0 * radius + Vector3(0, height, 0), n0, {u0, 1});
        const int q = b.Add(n1 * radius + Vector3(0, height, 0), n1, {u1, 1});
        const int r = b.Add(n1 * radius, n1, {u1, 0});
        const int t = b.Add(n0 * radius, n0, {u0, 0});
        b.Quad(p, q, r, t, n0 + n1);
        // The caps repeat the rim positions because their normals are vertical while the wall's
        // are radial. Their uv maps the unit circle into 0..1 around the centre's 0.5.
        const int tp =
            b.Add(b.vertices[size_t(p)], {0, 1, 0}, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f});
        const int tq =
            b.Add(b.vertices[size_t(q)], {0, 1, 0}, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f});
        b.Triangle(topCenter, tp, tq, {0, 1, 0});
        const int bp =
            b.Add(b.vertices[size_t(t)], {0, -1, 0}, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f});
        const int bq =
            b.Add(b.vertices[size_t(r)], {0, -1, 0}, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f});
        b.Triangle(bottomCenter, bp, bq, {0, -1, 0});
    }
    return b.Build("Cylinder");
}

}  // namespace engine::MeshGen
