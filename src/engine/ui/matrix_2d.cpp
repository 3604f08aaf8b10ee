/*
 * Builds each transform from an identity matrix by replacing columns: the offset goes in the
 * third, scale on the diagonal, and rotation in the first two, counter-clockwise for positive
 * degrees with y up.
 */
#include "engine/ui/matrix_2d.h"

#include <cmath>

namespace engine {

Matrix2D Translate2D(Vector2 offset) {
    Matrix2D m(1.0f);
    m[2] = glm::vec3(offset, 1.0f);
    return m;
}

Matrix2D Scale2D(Vector2 scale) {
    Matrix2D m(1.0f);
    m[0][0] = scale.x;
    m[1][1] = scale.y;
    return m;
}

Matrix2D Rotate2D(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    Matrix2D m(1.0f);
    m[0] = glm::vec3(c, s, 0);
    m[1] = glm::vec3(-s, c, 0);
    return m;
}

}  // namespace engine
