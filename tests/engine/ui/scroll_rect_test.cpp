/*
 * Drives a ScrollRect with a simulated pointer and checks where its content ends up while held,
 * after release and when positioned by code. DragBy presses and moves the pointer frame by frame,
 * and Release lifts it where that drag stopped, so a DragBy has to come before a Release. Results
 * are read mainly through y(), which grows as the list scrolls towards its end.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::Vector2;

// A 200 x 300 viewport in the screen centre (y 330..630) over a 1000 tall list whose top
// starts at the viewport's top.
class UiScrollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::Canvas& canvas = MakeCanvas("Canvas");
        engine::RectTransform& view = MakeRect("View", canvas, {.size = {200, 300}});
        view.gameObject().AddComponent<engine::Image>();
        view.gameObject().AddComponent<engine::RectMask2D>();
        // The content hangs by its own top edge from the viewport's top, so its anchored y is the
        // distance scrolled: 0 at the start and 1000 - 300 = 700 at the end.
        content = &MakeRect("Content", view, {{0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1}});
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        scroll->content = content;
    }

    // Holds the pointer and moves it by `step` each frame, `frames` times.
    void DragBy(Vector2 step, int frames, Vector2 from = {270, 400}) {
        PointerDown(from);
        // The press gets a frame of its own, so it is handled before the first move arrives.
        Frames(1);
        Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            PointerMove(at);
            Frames(1);
        }
        last = at;
    }
    void Release() {
        PointerUp(last);
        Frames(1);
    }
    float y() const { return content->anchoredPosition().y; }

    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    Vector2 last;
};

TEST_F(UiScrollTest, ReleasedContentCoastsSlowsDownAndStops) {
    // Five of the six moves count: 5 x 20 = 100.
    DragBy({0, 20}, 6);
    EXPECT_NEAR(y(), 100, 0.01f) << "the move that starts the drag is not applied";
    Release();
    const float released = y();
    // Larger than a real step, so the first frame passes the slowing check.
    float previousStep = 1e9f;
    for (int i = 0; i < 30; ++i) {
        const float before = y();
        Frames(1);
        const float step = y() - before;
        EXPECT_GT(step, 0) << "frame " << i;
        EXPECT_LT(step, previousStep) << "frame " << i;
        previousStep = step;
    }
    Frames(600);
    // The velocity has to reach exactly zero, not just decay towards it, or the content could keep
    // creeping and fail the exact comparison ten frames later.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    const float rest = y();
    EXPECT_GT(rest, released + 300);
    Frames(10);
    EXPECT_EQ(y(), rest);
    EXPECT_LE(rest, 700.0f) << "the list's end stays inside the viewport";
}

TEST_F(UiScrollTest, StopMovementHaltsTheCoastAtOnce) {
    DragBy({0, 20}, 6);
    Release();
    Frames(2);
    ASSERT_GT(scroll->velocity().y, 0);
    scroll->StopMovement();
    const float stopped = y();
    Frames(5);
    EXPECT_EQ(y(), stopped);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

TEST_F(UiScrollTest, ElasticContentPulledPastItsStartSpringsBack) {
    DragBy({0, -30}, 6, {270, 600});
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -150) << "dragging past the end gives less than the pointer moved";
    Release();
    Frames(120);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(UiScrollTest, ClampedContentNeverLeavesItsBounds) {
    scroll->movementType = engine::MovementType::Clamped;
    DragBy({0, -30}, 6, {270, 600});
    EXPECT_EQ(y(), 0);
    Release();
    // Starts just above the viewport's bottom and covers 320, so the pointer leaves through the
    // top while still dragging. That is short of 700, so the coast has to do the rest.
    DragBy({0, 40}, 8, {270, 340});
    Release();
    Frames(600);
    EXPECT_NEAR(y(), 700, 0.01f);
}

TEST_F(UiScrollTest, NormalizedPositionRunsFromTopToBottom) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 700, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), 350, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(UiScrollTest, DraggingTheListOverAButtonDoesNotClickIt) {
    // The row spans y 490..570 on screen while the list is at its top, so a press at 530 hits its
    // middle.
    engine::RectTransform& row = MakeRect("Row", *content, {{0, 1}, {1, 1}, {0, -100}, {0, 80}});
    row.gameObject().AddComponent<engine::Image>();
    auto& button = row.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    const Vector2 onRow{270, 530};
    DragBy({0, 15}, 4, onRow);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(y(), 0);

    // Without this reset the scroll offset would keep the row away from the press point. The plain
    // click then shows that the button does react, so the zero above is due to the drag.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    PointerDown(onRow);
    Frames(1);
    PointerUp(onRow);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScrollTest, MaskedRowsOutsideTheViewportCatchNoPointer) {
    engine::RectTransform& row = MakeRect("Far", *content, {{0, 1}, {1, 1}, {0, -450}, {0, 100}});
    row.gameObject().AddComponent<engine::Image>();
    int clicks = 0;
    row.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    // The row spans y 130..230 on screen, below the viewport's bottom at 330.
    PointerDown({270, 180});
    Frames(1);
    PointerUp({270, 180});
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace spindrop::test
