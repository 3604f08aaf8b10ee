// The 2D affine matrices the UI uses to go from a rectangle's own space to screen pixels.
#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

// Column-major 3x3 affine transform of 2D points.
using Matrix2D = glm::mat3;

inline Vector2 TransformPoint2D(const Matrix2D& m, Vector2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}
Matrix2D Translate2D(Vector2 offset);
Matrix2D Scale2D(Vector2 scale);
Matrix2D Rotate2D(float degrees);

}  // namespace engine
