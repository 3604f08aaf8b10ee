/*
 * Simulates particles on the CPU, from timed emission through ageing to removal. Update passes the
 * frame's time to Simulate, which ages the living particles, then turns the elapsed slice of the
 * cycle into bursts and rate-driven particles. Every new particle goes through Emit and EmitOne,
 * which seed and draw from the system's own random stream and respect maxParticles. emitting_
 * covers the cycle, while playing_ can outlast it until the last particle dies. Enabled systems
 * sit in a shared list that stores each one's index.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> registry;
    return registry;
}

// Unsigned overflow wraps by definition, so this is a plain repeatable sequence: systems seeded in
// the same order get the same seeds in each run.
uint32_t NextSeed() {
    static uint32_t next = 0x9e3779b9u;
    next = next * 1664525u + 1013904223u;
    return next;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      gravityModifier(other.gravityModifier),
      maxParticles(other.maxParticles),
      simulationSpace(other.simulationSpace),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      shape(other.shape),
      shapeRadius(other.shapeRadius),
      coneAngle(other.coneAngle),
      colorOverLifetimeEnabled(other.colorOverLifetimeEnabled),
      colorOverLifetime(other.colorOverLifetime),
      material(other.material),
      randomSeed(other.randomSeed) {
    // Room for what one cycle keeps alive, so a pooled copy made before play (a clone) does
    // not grow its buffer at its first bursts.
    int peak = int(std::ceil(std::max(0.0f, rateOverTime) * std::max(0.0f, startLifetime)));
    // At 10 particles a second living 1 second, plus one burst of 10, the peak is 20, then capped
    // by maxParticles.
    for (const ParticleBurst& burst : bursts)
        peak += std::max(0, burst.count);
    particles_.reserve(size_t(std::clamp(peak, 0, std::max(maxParticles, 0))));
}

const std::vector<ParticleSystem*>& ParticleSystem::all() {
    return Registry();
}

void ParticleSystem::Start() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnEnable() {
    if (registryIndex_ >= 0)
        return;
    registryIndex_ = int(Registry().size());
    Registry().push_back(this);
}

// The last entry moves into the freed place and takes over its index, so removal needs no search
// but changes the order of the list.
void ParticleSystem::OnDisable() {
    if (registryIndex_ < 0)
        return;
    auto& registry = Registry();
    ParticleSystem* last = registry.back();
    registry[size_t(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    registry.pop_back();
    registryIndex_ = -1;
}

// Calling this while emitting leaves the cycle where it is; after a stop or a finished cycle it
// starts again at 0. Seeding waits until first use, so randomSeed can be set after construction,
// and a replay continues the same stream.
void ParticleSystem::Play() {
    if (!seeded_) {
        random_.seed(randomSeed ? randomSeed : NextSeed());
        seeded_ = true;
    }
    if (!emitting_) {
        cycleTime_ = 0;
        emissionDebt_ = 0;
        // Bursts at time 0 go off at once, so a burst is visible on the frame it is played.
        RunEmission(-1.0f, 0.0f);
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear)
        particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        random_.seed(randomSeed ? randomSeed : NextSeed());
        seeded_ = true;
    }
    // A burst grows the buffer once, not by doubling through its count.
    const size_t needed =
        std::min(particles_.size() + size_t(std::max(count, 0)), size_t(std::max(maxParticles, 0)));
    // Asking for at least double keeps many small calls cheap: a full buffer of 40 that needs 45
    // grows to 80.
    if (needed > particles_.capacity())
        particles_.reserve(std::max(needed, 2 * particles_.capacity()));
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    if (int(particles_.size()) >= maxParticles)
        return;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 direction(0, 0, 1);
    if (shape == ParticleShape::Sphere) {
        // Draws points in a cube and rejects those outside the unit ball, so directions do not
        // crowd towards the cube's corners. Points almost at the centre are rejected too, as they
        // cannot be normalized reliably.
        do {
            direction = {unit(random_), unit(random_), unit(random_)};
        } while (glm::dot(direction, direction) > 1.0f || glm::dot(direction, direction) < 1e-6f);
        direction = glm::normalize(direction);
    } else {
        const float spread = std::tan(coneAngle * Mathf::Deg2Rad);
        direction = glm::normalize(Vector3(unit(random_) * spread, unit(random_) * spread, 1.0f));
    }
    Particle p;
    p.position = direction * shapeRadius;
    p.velocity = direction * startSpeed;
    // World-space particles are converted once, here, so they stay behind when the emitter moves.
    // Local ones keep following it, because WorldPosition applies the transform at each query.
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.lifetime = startLifetime;
    p.size = startSize;
    p.startColor = startColor;
    particles_.push_back(p);
}

// The interval is open at `from` and closed at `to`, so consecutive steps never fire a burst twice
// at their shared edge. Passing -1 as `from` includes bursts at time 0.
void ParticleSystem::RunEmission(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to)
            Emit(burst.count);
    }
}

void ParticleSystem::Age(float seconds) {
    const Vector3 gravity(0, -kGravity * gravityModifier, 0);
    for (Particle& p : particles_) {
        // Velocity is updated before position, so the result depends somewhat on the step length.
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0)
        return;
    // Ageing comes before emission, so particles born in this step start at age 0 and first move
    // in the next one.
    Age(seconds);
    if (emitting_) {
        const float from = cycleTime_;
        float to = cycleTime_ + seconds;
        emissionDebt_ += rateOverTime * seconds;
        // Takes back the share past the end of the cycle: at rate 10 and duration 1, a 0.1 step
        // from 0.95 owes 0.5 of a particle, not 1.
        if (to >= duration && !loop) {
            emissionDebt_ -= rateOverTime * (to - duration);
            to = duration;
        }
        RunEmission(from, to);
        // Only whole particles are emitted and the fraction carries over: at rate 10 and 0.016
        // second steps, the debt reaches 1.12 on the seventh step, emits one and keeps 0.12.
        const int due = int(emissionDebt_);
        emissionDebt_ -= float(due);
        Emit(due);
        cycleTime_ = to;
        if (cycleTime_ >= duration) {
            if (loop) {
                // With duration 1, a 0.2 step from 0.9 wraps to 0.1, and bursts from 0 up to 0.1
                // fire for the new cycle.
                cycleTime_ = Mathf::Repeat(cycleTime_, duration);
                RunEmission(-1.0f, cycleTime_);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty())
        playing_ = false;
}

void ParticleSystem::Update() {
    // Particles left after Stop still need ageing although playing_ is already false.
    if (playing_ || !particles_.empty())
        Simulate(Time::deltaTime());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetimeEnabled)
        return p.startColor;
    const Color over = colorOverLifetime.Evaluate(p.normalizedAge());
    return {p.startColor.r * over.r, p.startColor.g * over.g, p.startColor.b * over.b,
            p.startColor.a * over.a};
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSimulationSpace::World
               ? p.position
               : transform().TransformPoint(p.position);
}

}  // namespace engine
