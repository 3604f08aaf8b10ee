// Cuts the mesh of its object with a plane, keeping the part above it: triangles that
// cross are split at the crossings (no cap is added), triangles below are dropped. The
// tower build uses it to end the pole exactly at the finish.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/m_plane.h"

namespace game {

class MeshClipFunctions : public engine::Component {
public:
    // The pending cut, made at the next Update.
    std::optional<M_Plane> _CutPlane;

    void SetPlane(float y, const engine::Quaternion& rotation);
    void Update() override;
    // Rewrites this object's own mesh (MeshFilter::mesh()); a cut that would leave no
    // triangle leaves the mesh as it was.
    void Cut(const M_Plane& plane);
};

}  // namespace game
