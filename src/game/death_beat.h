// The half second between a death and the fail screen: the ball squashes flat and bursts
// into shards, the piece that killed it flashes, then the fail screen shows.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace game {

inline constexpr float kDeathBeatSeconds = 0.5f;  // game seconds before the fail screen
inline constexpr float kFlashPeriod = 0.125f;     // game seconds per flash on or off

// The squashed ball's scale `t` (0 … 1) through the beat: flatter to the middle, back to
// the fail pose (2.3, 1.7, 2.3) at the end.
engine::Vector3 DeathSquash(float t);

// The piece's look while the beat flashes it; put back when the holder goes, so a
// reused piece never keeps it.
class PieceFlash {
public:
    PieceFlash(engine::GameObject* piece, std::shared_ptr<engine::Material> flash);
    ~PieceFlash();
    PieceFlash(const PieceFlash&) = delete;
    PieceFlash& operator=(const PieceFlash&) = delete;
    void Show(bool lit);

private:
    engine::Ref<engine::GameObject> piece_;
    std::shared_ptr<engine::Material> own_, flash_;
};

}  // namespace game
