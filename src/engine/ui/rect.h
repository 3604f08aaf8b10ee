// An axis-aligned rectangle (x, y is the lower-left corner; y grows upwards) and the 2D
// affine matrices the UI uses to go from a rectangle's own space to screen pixels.
#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges inclusive, upper and right exclusive, so neighbours never share
    // a point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    bool operator==(const Rect&) const = default;
};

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
