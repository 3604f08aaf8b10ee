/*
 * Lends pooled copies of effects and marks. For an effect, PlaySeconds works out the length of the
 * loan from the template, the pool hands over a copy for that time, and Replay restarts the copy's
 * particle systems. Marks skip both steps and are taken without a play time.
 */
#include "game/pooled_effects.h"

#include <algorithm>
#include <vector>

#include "engine/core/object_pool.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

// Without a particle system an effect is a still shape, shown this long.
constexpr float kStillEffectSeconds = 2.0f;

// Reused between calls, so a warm spawn allocates nothing.
std::vector<engine::ParticleSystem*>& Systems(const engine::GameObject& go) {
    // The one list is shared by all callers and refilled by each call, so a returned reference is
    // good only until the next call. PlayPooled keeps to this: PlaySeconds has finished before
    // Replay asks for its own list.
    static std::vector<engine::ParticleSystem*> systems;
    go.GetComponentsInChildren(systems, true);
    return systems;
}

float PlaySeconds(const engine::GameObject& effect) {
    float seconds = 0;
    // The longest system decides: durations plus lifetimes of 1 + 0.5 and 0.8 + 1 give 1.8
    // seconds.
    for (const engine::ParticleSystem* ps : Systems(effect))
        seconds = std::max(seconds, ps->duration + ps->startLifetime);
    return seconds > 0 ? seconds : kStillEffectSeconds;
}

engine::GameObject& Replay(engine::GameObject& copy) {
    for (engine::ParticleSystem* ps : Systems(copy)) {
        ps->Stop(true);
        ps->Play();
    }
    return copy;
}

engine::ObjectPool& EffectPool(engine::GameObject& effect) {
    return engine::ObjectPool::Of(effect, kEffectPoolSize);
}

}  // namespace

engine::GameObject& PlayPooled(engine::GameObject& effect, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* parent) {
    return Replay(EffectPool(effect).Take(position, rotation, parent, PlaySeconds(effect)));
}

engine::GameObject& PlayPooled(engine::GameObject& effect, engine::Transform& parent) {
    return Replay(EffectPool(effect).Take(&parent, PlaySeconds(effect)));
}

void FillPool(engine::GameObject& effect, int count) {
    EffectPool(effect).Fill(count);
}

engine::GameObject& PlaceMark(engine::GameObject& mark, const engine::Vector3& position,
                              engine::Transform& piece) {
    return engine::ObjectPool::Of(mark, kMaxDecals).Take(position, engine::Identity(), &piece);
}

}  // namespace game
