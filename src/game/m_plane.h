// A cutting plane: the points whose height in the frame turned by `rotation` equals `Y`.
#pragma once

#include "engine/core/math.h"
#include "game/contact_info.h"

namespace game {

struct M_Plane {
    float Y = 0.0f;
    engine::Quaternion rotation = engine::Identity();

    // The edges (p0, p1), (p2, p0), (p1, p2) of a world-space triangle that cross the
    // plane, in that order; a crossing at a point already recorded is left out.
    ContactInfo getContactInfo(const engine::Vector3& p0, const engine::Vector3& p1,
                               const engine::Vector3& p2) const;
    // Height of a world point above the plane (negative below).
    float SignedHeight(const engine::Vector3& world) const;
    // Moves an active scene object named "Plane" onto the plane, as a visual aid.
    void draw() const;
};

}  // namespace game
