/*
 * Checks taps scripted from the command line: first how NAME@FRAME is parsed, then a tap sent to a
 * canvas with one button. The fixture builds the event system, canvas and button and counts
 * clicks, and the test steps frames and reads that count and the log.
 */
#include <gtest/gtest.h>

#include "app/player_options.h"
#include "app/ui_presses.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace {

TEST(PressFlag, ParsesNameAtFrameAndRejectsTheRest) {
    // The last @ divides name from frame, so mail@home@12 gives the name mail@home and frame 12.
    const auto parsed = app::ParseOptions({"--press", "PlayButton@3", "--press=mail@home@12"});
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.options.presses.size(), 2u);
    EXPECT_EQ(parsed.options.presses[0].name, "PlayButton");
    EXPECT_EQ(parsed.options.presses[0].frame, 3);
    EXPECT_EQ(parsed.options.presses[1].name, "mail@home");
    EXPECT_EQ(parsed.options.presses[1].frame, 12);
    for (const char* bad : {"PlayButton", "PlayButton@0", "@3", "PlayButton@x", "PlayButton@"}) {
        EXPECT_NE(app::ParseOptions({"--press", bad}).error, "") << bad;
    }
}

class UiPressTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& go = engine::GameObject::Create("Play", &canvas.transform());
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.SetAnchorMin({1, 0});
        // With both anchors at the bottom right corner, the offset below is measured from there:
        // on a screen 540 wide, 540 - 100 gives the 440 in the logged tap.
        rt.SetAnchorMax({1, 0});
        rt.SetAnchoredPosition({-100, 100});
        go.AddComponent<engine::Image>();
        go.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    }
    int clicks = 0;
};

TEST_F(UiPressTest, TapsTheNamedObjectInItsFrameThroughTheEventSystem) {
    // Nothing calls this object again. Stepping frames is enough to drive the taps, so it stays in
    // scope until the end.
    const app::UiPresses presses({{"Play", 2}, {"Missing", 2}});
    Frames(2);
    EXPECT_EQ(clicks, 0) << "pressed in frame 2, released in frame 3";
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("tap on 'Play' at 440,100 in frame 2"));
    EXPECT_TRUE(log.Contains("no active UI object named 'Missing' in frame 2"));
    // A press is spent once, so further frames add no click.
    Frames(5);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
