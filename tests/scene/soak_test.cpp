// Left running, the game keeps a flat object count: an hour on the menu with the ball
// bouncing (effects and marks from bounded pools).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/object_pool.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/pooled_effects.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

class Soak : public GameTest {
protected:
    static int Objects() { return int(engine::World::Get().objectCount()); }
};

// An hour of game time in frames of a fifth of a second: the same fixed steps, bounces
// (within 5 %), effects and pool returns as 216,000 frames of 1/60 s, in a twelfth of the
// frames.
TEST_F(Soak, AnHourOnTheMenuKeepsTheObjectCountWithinFivePercent) {
    LoadGame();
    Frames(600 - int(engine::Time::frameCount()));
    const int after600 = Objects();
    constexpr float kStep = 0.2f;
    Frames(int(3600 / kStep), kStep);
    EXPECT_NEAR(Objects(), after600, after600 / 20);
    const engine::ObjectPool* marks = nullptr;
    for (const auto* pool : engine::FindObjectsOfType<engine::ObjectPool>()) {
        if (pool->original()->name == "BounceMark")
            marks = pool;
    }
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->lentCount(), game::kMaxDecals) << "it bounced all along";
}

}  // namespace
}  // namespace spindrop::test
