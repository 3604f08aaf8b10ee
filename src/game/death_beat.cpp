/*
 * Plays out the beat after a death as a coroutine on the ball. Flash and squash are both worked
 * out afresh from the time elapsed, so a slow frame skips ahead and adds no drift. The PieceFlash
 * lives in the coroutine's frame, so its destructor restores the piece's material whichever way
 * the coroutine ends.
 */
#include "game/death_beat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/mc.h"
#include "game/pooled_effects.h"
#include "meta/ui.h"

namespace game {
namespace {

const engine::Vector3 kFailPose{2.3f, 1.7f, 2.3f};
const engine::Vector3 kFlattest{3.1f, 0.9f, 3.1f};

engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& piece) {
    return piece ? piece->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

engine::Vector3 DeathSquash(float t) {
    // Half a sine wave: 0 at both ends and 1 at t = 0.5, where the scale is exactly kFlattest. The
    // clamp keeps a late frame from going past the pose.
    const float k = std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159265f);
    return kFailPose + (kFlattest - kFailPose) * k;
}

PieceFlash::PieceFlash(engine::GameObject* piece, std::shared_ptr<engine::Material> flash)
    : piece_(piece), flash_(std::move(flash)) {
    // Without a renderer own_ stays null, which turns Show into a no-op.
    if (engine::MeshRenderer* renderer = RendererOf(piece_))
        own_ = renderer->sharedMaterial();
}

PieceFlash::~PieceFlash() {
    Show(false);
}

void PieceFlash::Show(bool lit) {
    engine::MeshRenderer* renderer = RendererOf(piece_);
    if (!renderer || !flash_ || !own_)
        return;
    renderer->SetSharedMaterial(lit ? flash_ : own_);
}

engine::Task mc::DeathBeat(engine::Ref<engine::GameObject> killer) {
    if (psShatter && wEffS)
        PlayPooled(*psShatter, transform().position(), engine::Identity(), &wEffS->transform());
    PieceFlash flash(killer.get(), flashMat);
    const double start = engine::Time::time();
    // A revive during the beat (the guide, a direct video) has the ball playing again.
    while (stat == userstat::DEAD) {
        const float elapsed = float(engine::Time::time() - start);
        if (elapsed >= kDeathBeatSeconds)
            break;
        // Even periods are lit: 0.3 s / 0.125 s = 2.4, cut to 2, so lit.
        flash.Show(int(elapsed / kFlashPeriod) % 2 == 0);
        transform().SetLocalScale(DeathSquash(elapsed / kDeathBeatSeconds));
        co_await engine::NextFrame{};
    }
    // The loop also ends on a revive, and then neither the pose nor the fail screen may be
    // applied.
    if (stat != userstat::DEAD)
        co_return;
    transform().SetLocalScale(DeathSquash(1));
    if (meta::UI* ui = meta::UI::Instance())
        meta::SetShown(ui->gameScence, true);
    meta::SetShown(restartMenu, true);
}

}  // namespace game
