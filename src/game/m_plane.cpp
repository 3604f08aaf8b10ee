/*
 * Cuts triangles with a tilted plane by turning them into the plane's own frame, where the plane
 * is simply the height Y and Line can do the crossing test. Results are turned back to world space
 * before they leave.
 */
#include "game/m_plane.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

namespace {

constexpr float kSamePoint = 1e-10f;

// Compares axis by axis, not by distance.
bool Coincide(const engine::Vector3& a, const engine::Vector3& b) {
    return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint &&
           std::abs(a.z - b.z) <= kSamePoint;
}

}  // namespace

ContactInfo M_Plane::getContactInfo(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2) const {
    const engine::Quaternion toPlane = glm::inverse(rotation);
    const engine::Vector3 world[3] = {p0, p1, p2};
    const engine::Vector3 local[3] = {toPlane * p0, toPlane * p1, toPlane * p2};
    constexpr int kEdges[3][2] = {{0, 1}, {2, 0}, {1, 2}};

    ContactInfo info;
    for (const auto& [a, b] : kEdges) {
        const std::optional<EdgeCrossing> crossing = Line{local[a], local[b]}.getColide(Y);
        if (!crossing)
            continue;
        // Two edges meeting near the plane can report the same point. Counting it twice would
        // bring the list to two entries and make hasCollide true for a triangle that is only
        // touched at a corner.
        bool known = false;
        for (const auto& recorded : info._collideInfos)
            known = known || Coincide(recorded.second, crossing->point);
        if (known)
            continue;
        // The edge is stored in world space, but its point stays in the plane's frame until the
        // loop below, so that Coincide compares points of the same frame. K is the same in both
        // frames, as a rotation keeps ratios along an edge.
        const Line edge{world[a], world[b]};
        info._collideInfos.emplace_back(edge, crossing->point);
        info.Ks.emplace_back(edge, crossing->K);
    }
    for (auto& recorded : info._collideInfos)
        recorded.second = rotation * recorded.second;
    return info;
}

float M_Plane::SignedHeight(const engine::Vector3& world) const {
    return (glm::inverse(rotation) * world).y - Y;
}

void M_Plane::draw() const {
    engine::GameObject* shown = engine::GameObject::Find("Plane");
    if (!shown || !shown->activeInHierarchy())
        return;
    // The plane's point nearest the world origin, Y along its turned up axis.
    shown->transform().SetPositionAndRotation(rotation * engine::Vector3(0, Y, 0), rotation);
}

}  // namespace game
