#include "engine/render/detail/frustum.h"

#include <glm/glm.hpp>

namespace engine::render::detail {

Frustum::Frustum(const Matrix4x4& m) {
    // Rows of the matrix; a clip-space point is inside when -w <= x, y, z <= w.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

Frustum Frustum::InSpaceOf(const Matrix4x4& model) const {
    // A point p of that space is inside a plane when dot(plane, model * p) >= 0, that is
    // dot(transpose(model) * plane, p) >= 0.
    Frustum moved;
    const Matrix4x4 transposed = glm::transpose(model);
    for (size_t i = 0; i < planes_.size(); ++i)
        moved.planes_[i] = transposed * planes_[i];
    return moved;
}

bool Frustum::Touches(const Bounds& box) const {
    for (const Vector4& plane : planes_) {
        const Vector3 normal(plane);
        const float distance = glm::dot(normal, box.center) + plane.w;
        const float reach = glm::dot(glm::abs(normal), box.extents);
        if (distance + reach < 0)
            return false;
    }
    return true;
}

bool Frustum::Touches(const Bounds& local, const Matrix4x4& model) const {
    return Touches(local.Transformed(model));
}

}  // namespace engine::render::detail
