// Turning the tower by drag: the dead zone, the fling and its decay, and the gates that
// hold input back.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using game::Base;

class TowerInput : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::PlayerPrefs::SetInt("currentSpirit", 10);
        StartPlay();
        FreezeBall();
    }
    // Presses at x, moves by `step` pixels a frame for `frames` frames, then lets go one
    // step further on (a finger still moving as it lifts).
    void Drag(float x, float step, int frames) {
        const float y = 400;
        engine::Input::PushMouseButton(0, true, {x, y});
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            x += step;
            engine::Input::PushMouseMove({x, y});
            Frames(1);
        }
        engine::Input::PushMouseButton(0, false, {x + step, y});
        Frames(1);
    }
    float DegreesPerPixel() const { return base().rotateSpeed / 540.0f; }
};

TEST_F(TowerInput, DragsTurnTheTowerAndOnlyQuickOnesFling) {
    struct Case {
        const char* what;
        float step;
        int frames;
        bool spins;
    };
    const Case cases[] = {
        {"press and release on the spot", 0, 0, false},
        {"slow drag inside the dead zone", 1, 20, false},
        {"quick flick to the right", 20, 4, true},
    };
    for (const Case& c : cases) {
        base().currentAngle = 0;
        base().currentAngleSpeed = 0;
        Drag(100, c.step, c.frames);
        const float turned = -c.step * float(c.frames) * DegreesPerPixel();
        EXPECT_NEAR(base().currentAngle, turned, 0.5f + std::abs(turned) * 0.2f) << c.what;
        EXPECT_EQ(base().currentAngleSpeed != 0, c.spins) << c.what;
        if (c.spins) {
            // Six times the last four frames' turns, less the release frame's decay.
            const float perFrame = -c.step * DegreesPerPixel();
            const float fling = 6.0f * 4.0f * perFrame * (1.0f - 5.0f * kFrame);
            EXPECT_NEAR(base().currentAngleSpeed, fling, std::abs(fling) * 0.01f) << c.what;
        }
        EXPECT_FLOAT_EQ(Base::currentAngle2, base().currentAngle);
    }
}

TEST_F(TowerInput, ASwipeOfAQuarterScreenTurnsAQuarter) {
    Drag(100, 27, 5);  // 135 pixels of 540
    EXPECT_NEAR(base().currentAngle, -90.0f, 15.0f);
}

TEST_F(TowerInput, ALongFrameStopsTheSpinAtOnce) {
    Drag(100, 20, 4);
    ASSERT_NE(base().currentAngleSpeed, 0);
    Frames(1, 0.2f);
    EXPECT_EQ(base().currentAngleSpeed, 0);
}

TEST_F(TowerInput, AnOpenMessageBoxHoldsInputAndTheStartPosition) {
    base().startPosX = 77;
    ui().MessageBox("wait", "", nullptr);
    Drag(100, 20, 4);
    EXPECT_EQ(base().currentAngle, 0);
    EXPECT_EQ(base().startPosX, 77);
}

}  // namespace
}  // namespace spindrop::test
