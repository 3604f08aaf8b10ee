// CPU-simulated particles drawn as camera-facing quads. A system emits over time
// (`rateOverTime`) and in bursts at set times of its cycle; each particle lives
// `startLifetime` game seconds, moves at `startSpeed` from the emitter's shape and takes
// its colour from `startColor` times `colorOverLifetime` at its age over lifetime.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"

namespace engine {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

enum class ParticleShape { Sphere, Cone };
enum class ParticleSimulationSpace { Local, World };

struct Particle {
    Vector3 position{0, 0, 0};  // in the simulation space
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color startColor = Color::White();

    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    // A clone keeps the settings; it starts with no particles and its own random stream.
    ParticleSystem(const ParticleSystem& other);

    float duration = 1.0f;  // game seconds of one cycle
    bool loop = false;
    bool playOnAwake = true;  // acted on at Start, so code that builds the system can set it
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float gravityModifier = 0;  // times the world gravity of 9.81 down
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;

    float rateOverTime = 10.0f;  // particles a second while emitting
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0;    // particles start this far out from the centre
    float coneAngle = 25.0f;  // degrees about the emitter's forward axis

    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;

    std::shared_ptr<Material> material;  // null: an unlit white particle material
    uint32_t randomSeed = 0;             // 0: a seed of its own per system

    void Play();
    // Stops emitting; living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances the system by `seconds` as a frame would.
    void Simulate(float seconds);

    // Playing from Play until stopped, or until a finished cycle's particles have died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // A particle's colour now: start colour times colour over lifetime.
    Color ColorOf(const Particle& p) const;
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Enabled systems on active objects, for the renderer's pass.
    static const std::vector<ParticleSystem*>& all();

private:
    void EmitOne();
    void RunEmission(float from, float to);
    void Age(float seconds);

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emissionDebt_ = 0;  // fractional particles owed by rateOverTime
    int registryIndex_ = -1;
};

}  // namespace engine
