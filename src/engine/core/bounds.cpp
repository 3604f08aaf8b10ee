/*
 * Axis-aligned boxes kept as a centre and half-sizes, with tests that work on the corners.
 */
#include "engine/core/bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) {
    // Both corners are computed before SetMinMax overwrites the fields they come from.
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    // Points on a face count as inside; likewise, touching boxes intersect.
    return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x &&
           point.y <= hi.y && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    Bounds moved;
    moved.center = Vector3(m * Vector4(center, 1.0f));
    // Sums absolute columns to enclose the rotated box: half-sizes of 1 turned 45 degrees about z
    // give about 1.414 in x and y.
    for (int axis = 0; axis < 3; ++axis)
        moved.extents += glm::abs(Vector3(m[axis])) * extents[axis];
    return moved;
}

}  // namespace engine
