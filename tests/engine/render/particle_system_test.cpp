/*
 * Checks when a particle system emits, how long its particles live, how they move and colour, and
 * when it counts as playing. Each test configures a system from AddSystem, starts it with Play or
 * Emit, then advances it by exact seconds with Simulate or by sixtieths of a second with Frames.
 * Emission and particle lifetime are separate clocks, so particles can outlast the cycle that made
 * them.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::Color;
using engine::ParticleSystem;

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& AddSystem() {
        auto& ps = engine::GameObject::Create("Burst").AddComponent<ParticleSystem>();
        // Nothing may be emitted before a test has set its values, and the fixed seed makes each
        // run repeat the same random choices.
        ps.playOnAwake = false;
        ps.randomSeed = 7;
        return ps;
    }
};

TEST_F(ParticleTest, BurstsEmitTheirCountAtTheirTimes) {
    ParticleSystem& ps = AddSystem();
    ps.rateOverTime = 0;
    ps.duration = 1;
    ps.startLifetime = 5;
    ps.bursts = {{0, 12}, {0.5f, 8}};
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 12);  // the burst at 0 goes off on Play
    ps.Simulate(0.4f);
    EXPECT_EQ(ps.particleCount(), 12);
    // The clock goes from 0.4 to 0.6 and passes the burst at 0.5: 12 + 8 = 20. The lifetime of 5
    // keeps the first twelve alive throughout.
    ps.Simulate(0.2f);
    EXPECT_EQ(ps.particleCount(), 20);
    ps.Simulate(0.6f);  // the cycle ended without looping: no more bursts
    EXPECT_EQ(ps.particleCount(), 20);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // its particles still live
}

TEST_F(ParticleTest, RateOverTimeEmitsEvenlyAndLifetimeRemovesParticles) {
    ParticleSystem& ps = AddSystem();
    ps.rateOverTime = 30;
    ps.loop = true;
    ps.startLifetime = 0.5f;
    ps.Play();
    Frames(15);  // a quarter second
    // 30 per second for 0.25 seconds is 7.5, so the count may fall on either side.
    EXPECT_NEAR(ps.particleCount(), 7, 1);
    Frames(60);  // steady state: rate times lifetime
    EXPECT_NEAR(ps.particleCount(), 15, 1);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    // Stop ends emission but leaves live particles to age out; 31 frames are just over the
    // lifetime of 0.5 seconds.
    Frames(31);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, NonLoopingSystemStopsPlayingWhenItsLastParticleDies) {
    ParticleSystem& ps = AddSystem();
    ps.rateOverTime = 0;
    ps.bursts = {{0, 5}};
    ps.duration = 0.2f;
    ps.startLifetime = 0.5f;
    ps.Play();
    // 20 frames are about 0.33 seconds: past the duration of 0.2 but within the lifetime of 0.5.
    // The 12 frames after that bring it to about 0.53.
    Frames(20);
    EXPECT_TRUE(ps.isPlaying());
    Frames(12);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTest, ColourOverLifetimeFollowsTheParticlesAge) {
    ParticleSystem& ps = AddSystem();
    ps.rateOverTime = 0;
    ps.bursts = {{0, 1}};
    ps.startLifetime = 1;
    ps.startColor = {1, 0.5f, 0, 1};
    ps.colorOverLifetimeEnabled = true;
    ps.colorOverLifetime.SetKeys({{0, Color::White()}, {1, {1, 1, 1, 0}}});
    ps.Play();
    ps.Simulate(0.25f);
    const Color c = ps.ColorOf(ps.particles().front());
    // The start colour is multiplied by the gradient: green stays 0.5 * 1, and alpha at a quarter
    // of the lifetime is 0.75.
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_NEAR(c.a, 0.75f, 1e-4f);
}

TEST_F(ParticleTest, MaxParticlesCapsEmissionAndSpeedMovesParticlesOut) {
    ParticleSystem& ps = AddSystem();
    ps.maxParticles = 10;
    ps.startSpeed = 4;
    ps.startLifetime = 2;
    ps.Emit(50);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Simulate(0.5f);
    for (const engine::Particle& p : ps.particles()) {
        // Directions differ between particles, so only the distance is compared: 4 * 0.5 = 2.
        EXPECT_NEAR(glm::length(p.position), 2.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace spindrop::test
