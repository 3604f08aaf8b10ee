/*
 * Loads the first registered scene, runs two seconds of frames and judges by the ball's height
 * whether it lands, bounces back and sets off particles.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "scene/scene_builder.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

class DemoScene : public EngineTest {};

TEST_F(DemoScene, BallLandsOnTheTopPlatformBouncesAndBursts) {
    scene::RegisterScenes();
    // Loading by index needs the scenes registered first.
    engine::SceneManager::LoadScene(0);
    Frames(1);
    engine::GameObject* ball = engine::GameObject::Find("Ball");
    auto* burst = engine::GameObject::Find("BounceBurst")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ball, nullptr);
    // Start values beyond any height expected here, so the first frames replace them.
    float lowest = 100, highestAfterLanding = -100;
    bool burstSeen = false;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const float y = ball->transform().position().y;
        if (y < lowest)
            lowest = y;
        // Below 0.5 the ball counts as landed; only heights from then on measure the bounce, not
        // the initial drop.
        if (lowest < 0.5f)
            highestAfterLanding = std::max(highestAfterLanding, y);
        burstSeen = burstSeen || burst->particleCount() > 0;
    }
    EXPECT_GT(lowest, 0.0f);  // it stays on the top platform
    EXPECT_GT(highestAfterLanding, lowest + 1.0f);
    EXPECT_TRUE(burstSeen);
}

}  // namespace
}  // namespace spindrop::test
