// Which edges of one triangle cross a cutting plane, and where.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/line.h"

namespace game {

struct ContactInfo {
    // Crossing point (world space) of each crossed world-space edge, in the order found.
    std::vector<std::pair<Line, engine::Vector3>> _collideInfos;
    // Crossing parameter of each crossed edge, same order: 0 at `_v0`, 1 at `_v1`.
    std::vector<std::pair<Line, float>> Ks;

    // A triangle is split only when exactly two of its edges cross.
    bool hasCollide() const { return _collideInfos.size() == 2; }
};

}  // namespace game
