// An axis-aligned box in world or local space: meshes, colliders and renderers report it.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Bounds() = default;
    Bounds(const Vector3& boxCenter, const Vector3& size)
        : center(boxCenter), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi);
    // Grows the box so that it holds `point` too.
    void Encapsulate(const Vector3& point);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The tight box around this box's corners moved by `m`, without moving the corners: each
    // local axis adds its extent times the absolute value of where `m` sends it.
    Bounds Transformed(const Matrix4x4& m) const;
};

}  // namespace engine
