/*
 * Builds the scene's particle objects and hands their pointers to the ball's controller in four
 * lists. The one-shot effects go through BurstTemplate and AddBurst, then Effect moves their
 * emission out to the ball's surface and PickupEffect adds a second burst. The scenery takes
 * another path: a looping system parented to the camera and left switched off. An entry's place in
 * its list is its index, so reordering entries changes which effect an index picks.
 */
#include "scene/effect_templates.h"

#include "scene/tuning.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;

// Scene effects start at the ball's surface: from its centre they would hide inside it.
constexpr float kBallSurface = tuning::kBallMeshRadius * tuning::kBallScale;

GameObject& Effect(const char* name, const BurstSpec& spray) {
    GameObject& effect = BurstTemplate(name, spray);
    // Runs while the object still has a single particle system, so the lookup cannot hit the wrong
    // one; PickupEffect adds its sparks later and sets their radius itself.
    effect.GetComponent<engine::ParticleSystem>()->shapeRadius = kBallSurface;
    return effect;
}

// A spray with faster, smaller sparks on the same object (one object per copy in play).
GameObject& PickupEffect(const char* name, const BurstSpec& spray, const BurstSpec& sparks) {
    GameObject& effect = Effect(name, spray);
    auto& ps = AddBurst(effect, sparks);
    ps.shapeRadius = kBallSurface;
    // Must follow AddBurst, which writes 0.8: the sparks are pulled down almost twice as hard as
    // the spray.
    ps.gravityModifier = 1.5f;
    return effect;
}

// Motes drifting about the tower for the whole level, in the camera's space.
GameObject& Scenery(const char* name, engine::Transform& camera, float rate, float size, float rise,
                    Color color) {
    GameObject& go = GameObject::Create(name, &camera);
    go.transform().SetLocalPosition({0, 0, 34});
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.loop = true;
    // A cycle may be shorter than a mote's life because the system loops. Rate times lifetime
    // gives the number alive: Motes, at 6 a second for 6 seconds, settle at about 36.
    ps.duration = 4;
    ps.rateOverTime = rate;
    ps.startLifetime = 6;
    ps.startSpeed = 0.6f;
    ps.startSize = size;
    ps.gravityModifier = -rise;  // negative: they rise
    ps.shapeRadius = 14;
    ps.startColor = color;
    // Local space carries living motes along with the camera; in world space they would stay
    // behind as it goes down.
    ps.simulationSpace = engine::ParticleSimulationSpace::Local;
    ps.colorOverLifetimeEnabled = true;
    // Fades in over the first 0.3 of a life (1.8 of 6 seconds) and then out, so motes neither pop
    // in nor vanish abruptly.
    ps.colorOverLifetime.SetKeys({{0, {1, 1, 1, 0}}, {0.3f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    go.SetActive(false);
    return go;
}

}  // namespace

engine::ParticleSystem& AddBurst(GameObject& go, const BurstSpec& b) {
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.duration = b.lifetime;
    // With no steady rate, the burst at time 0 is the only source of particles.
    ps.rateOverTime = 0;
    ps.bursts = {{0.0f, b.count}};
    ps.startLifetime = b.lifetime;
    ps.startSpeed = b.speed;
    ps.startSize = b.size;
    ps.gravityModifier = 0.8f;
    ps.startColor = b.color;
    ps.colorOverLifetimeEnabled = true;
    ps.colorOverLifetime.SetKeys({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    return ps;
}

GameObject& BurstTemplate(const char* name, const BurstSpec& b) {
    GameObject& go = GameObject::CreateTemplate(name);
    AddBurst(go, b);
    return go;
}

void BuildSceneEffects(game::mc& ball, engine::Transform& camera) {
    // Entry 0 is no pickup.
    ball.wScenceEffect = {
        nullptr,
        &PickupEffect("BoostEffect", {80, 9, 0.95f, 0.8f, {1.0f, 0.4f, 0.05f, 1}},
                      {36, 20, 0.6f, 0.7f, {1.0f, 0.8f, 0.1f, 1}}),
        &PickupEffect("FlashEffect", {60, 8, 0.8f, 0.7f, {0.2f, 0.6f, 1.0f, 1}},
                      {28, 16, 0.5f, 0.6f, {0.6f, 0.9f, 1.0f, 1}}),
        &Effect("CoinEffect", {24, 5, 0.6f, 0.6f, {1.0f, 0.75f, 0.05f, 1}}),
        &PickupEffect("DiamondEffect", {28, 6, 0.65f, 0.6f, {0.1f, 0.85f, 0.95f, 1}},
                      {12, 9, 0.4f, 0.55f, {0.5f, 1.0f, 1.0f, 1}}),
        &PickupEffect("CrownEffect", {34, 6, 0.7f, 0.65f, {0.65f, 0.25f, 0.95f, 1}},
                      {16, 10, 0.45f, 0.6f, {1.0f, 0.75f, 0.1f, 1}}),
    };
    // The other lists are by level type (0, 1, 2 digging).
    ball.endScenceEffect = {
        &Effect("EndSmoke", {40, 5, 1.1f, 1.0f, {0.3f, 0.25f, 0.4f, 0.8f}}),
        &Effect("EndGlow", {40, 5, 1.1f, 1.0f, {0.4f, 0.45f, 0.9f, 0.8f}}),
        &Effect("EndDust", {48, 6, 1.2f, 1.1f, {0.55f, 0.4f, 0.25f, 0.85f}}),
    };
    // Dust passes a rise of -0.05, which Scenery negates to a gravity of 0.05, so it sinks while
    // the other two rise.
    ball.frontScenceEffect = {
        &Scenery("Motes", camera, 6, 0.5f, 0.05f, {0.55f, 0.5f, 0.95f, 0.6f}),
        &Scenery("Fireflies", camera, 5, 0.45f, 0.08f, {1.0f, 0.8f, 0.2f, 0.9f}),
        &Scenery("Dust", camera, 8, 0.55f, -0.05f, {0.6f, 0.45f, 0.3f, 0.6f}),
    };
    ball.randomScenceEffect = {
        &Effect("Confetti", {20, 7, 0.55f, 0.8f, {1.0f, 0.35f, 0.6f, 1}}),
        &Effect("Stars", {18, 6, 0.5f, 0.8f, {1.0f, 0.85f, 0.2f, 1}}),
        &Effect("Pebbles", {14, 5, 0.55f, 0.7f, {0.5f, 0.35f, 0.25f, 1}}),
    };
}

}  // namespace scene
