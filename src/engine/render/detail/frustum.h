// The six planes of a camera's view volume, taken from its view-projection matrix, and
// the test that keeps a renderer: its mesh's box in world space touches the volume.
// Conservative: a box near a corner may be kept though unseen, never dropped though seen.
#pragma once

#include <array>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine::render::detail {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);
    // The same volume in the space that `model` takes to world space.
    Frustum InSpaceOf(const Matrix4x4& model) const;
    // `box` in this frustum's space.
    bool Touches(const Bounds& box) const;
    // `local` in the space of `model`.
    bool Touches(const Bounds& local, const Matrix4x4& model) const;

private:
    Frustum() = default;
    std::array<Vector4, 6> planes_;  // inside where dot(xyz, p) + w >= 0
};

}  // namespace engine::render::detail
