/*
 * Resets the engine's global state around each test and steps the world by hand, so frames pass
 * only when a test asks for them.
 */
#include "support/engine_fixture.h"

#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"

namespace spindrop::test {

engine::DateTime TestClockStart() {
    return engine::DateTime(2026, 1, 31, 12, 0, 0, engine::DateTimeKind::Utc);
}

void EngineTest::SetUp() {
    engine::Log::SetStderrEnabled(false);
    engine::World::Get().Reset();
    engine::PlayerPrefs::UseMemoryStore();
    engine::Clock::SetManual(TestClockStart());
    engine::Clock::SetUtcOffset(0);
}

void EngineTest::TearDown() {
    // Cleared before standard error is switched back on, so lines logged during the reset stay
    // quiet.
    engine::World::Get().Reset();
    engine::Log::SetStderrEnabled(true);
}

void EngineTest::Frames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        engine::World::Get().Tick(dt);
}

}  // namespace spindrop::test
