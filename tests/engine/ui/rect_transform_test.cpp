/*
 * Checks the arithmetic that turns anchors, pivot, offset and size into screen pixels, and the
 * link between a rectangle's layout values and its Transform position. The tests place rectangles
 * on a canvas and compare them with sums worked out for the 540 x 960 default screen, whose centre
 * is (270, 480). The screen rectangle is read straight after a change, but tests that read or set
 * the Transform position run a frame in between to bring the two sides in step. Some tests resize
 * the shared static screen, so the fixture puts it back.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::Rect;
using engine::Vector2;

class UiRectTest : public EngineTest {
protected:
    // Later tests rely on the default size, and a resize would stay in force after this fixture is
    // gone.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineTest::TearDown();
    }
};

// The tolerance of a hundredth of a pixel absorbs float rounding in the scaled and rotated cases.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct AnchorCase {
    const char* name;
    Placement placement;
    Rect expected;  // screen pixels on the 540 x 960 default screen
};

TEST_F(UiRectTest, AnchorsPivotAndOffsetsPlaceTheRectangleOnScreen) {
    // A placement lists both anchors, position, size and pivot. In the top-left case the pivot
    // lands at (10, 960 - 20 = 940) and the box hangs 30 below it, so its bottom is at 910.
    // Between spread anchors the size is added to the span: the stretched case is 540 - 20 = 520
    // wide and 960 - 40 = 920 high.
    const AnchorCase cases[] = {
        {"centre", {}, {220, 430, 100, 100}},
        {"top-left corner", {{0, 1}, {0, 1}, {10, -20}, {50, 30}, {0, 1}}, {10, 910, 50, 30}},
        {"bottom-right corner", {{1, 0}, {1, 0}, {-5, 5}, {40, 40}, {1, 0}}, {495, 5, 40, 40}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0, 0}, {-20, -40}}, {10, 20, 520, 920}},
        {"top strip", {{0, 1}, {1, 1}, {0, 0}, {0, 60}, {0.5f, 1}}, {0, 900, 540, 60}},
    };
    engine::Canvas& canvas = MakeCanvas("Canvas");
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(MakeRect(c.name, canvas, c.placement).screenRect(), c.expected);
    }
}

TEST_F(UiRectTest, ChildAnchorsFollowTheirParentRectangle) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& panel = MakeRect("Panel", canvas, {.position = {50, 0}, .size = {200, 100}});
    auto& bar = MakeRect("Bar", panel, {{0, 0.5f}, {1, 0.5f}, {0, 0}, {-10, 20}});
    // The panel is centred at x = 320 and covers 220 to 420. The bar spans that width less 10,
    // which is 190 from x = 225, and sits at half the panel's height, 470 to 490.
    ExpectRect(bar.screenRect(), {225, 470, 190, 20});
    EXPECT_NEAR(bar.rect().width, 190, 0.01f);
    EXPECT_NEAR(bar.rect().height, 20, 0.01f);

    // The first argument picks the width. The anchors still span the panel's 200, yet the result
    // must be 120 in full and not 120 more than the span.
    bar.SetSizeWithCurrentAnchors(true, 120);
    EXPECT_NEAR(bar.rect().width, 120, 0.01f);
}

TEST_F(UiRectTest, ScaleAndRotationApplyAboutThePivot) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& box = MakeRect("Box", canvas);
    box.SetLocalScale({2, 2, 1});
    ExpectRect(box.screenRect(), {170, 380, 200, 200});
    // This point lies in the doubled box but outside the unscaled one, which starts at (220, 430).
    EXPECT_TRUE(box.ContainsScreenPoint({175, 385}));

    auto& bar = MakeRect("Bar", canvas, {.size = {200, 20}});
    bar.SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees about its centre, the 200 x 20 bar covers x 260 to 280 and y 380 to
    // 580. The first point below is inside the turned bar alone, the second inside the unturned
    // one alone.
    ExpectRect(bar.screenRect(), {260, 380, 20, 200});
    EXPECT_TRUE(bar.ContainsScreenPoint({270, 570}));
    EXPECT_FALSE(bar.ContainsScreenPoint({360, 480}));
}

TEST_F(UiRectTest, ScalerSetsCanvasUnitsAndAnchorsHoldOnAResizedScreen) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.gameObject().AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    auto& corner = MakeRect("Corner", canvas, {{1, 1}, {1, 1}, {-100, -100}, {200, 200}, {1, 1}});

    // The width decides here: 540 / 1080 = 0.5. The canvas therefore measures 1080 x 1920 of its
    // own units, and the corner's offset of 100 units becomes 50 pixels.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    ExpectRect(canvas.GetComponent<engine::RectTransform>()->rect(), {-540, -960, 1080, 1920});
    ExpectRect(corner.screenRect(), {390, 810, 100, 100});

    // No frame runs after the resize, so screenRect has to work from the new size at once. The
    // factor is now 1, and the left edge is 1080 - 100 - 200 = 780.
    engine::Screen::SetSize(1080, 1920);
    ExpectRect(corner.screenRect(), {780, 1620, 200, 200});
    engine::Screen::SetSize(1000, 700);  // wider than the reference: width still matches
    const float s = 1000.0f / 1080.0f;
    // The 300 is the margin of 100 plus the size of 200, in canvas units.
    ExpectRect(corner.screenRect(), {1000 - 300 * s, 700 - 300 * s, 200 * s, 200 * s});
}

TEST_F(UiRectTest, TransformPositionReadsAndMovesInScreenPixels) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.gameObject().AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    auto& counter = MakeRect("Counter", canvas, {{1, 1}, {1, 1}, {-100, -100}, {200, 200}, {1, 1}});
    auto& panel = MakeRect("Panel", canvas, {.size = {400, 400}});
    auto& icon = MakeRect("Icon", panel, {.position = {50, 0}, .size = {40, 40}});
    Frames(1);

    // A position is that of the pivot, here the top-right corner: 540 - 50 = 490 and 960 - 50 =
    // 910. The icon's offset of 50 units is likewise 25 pixels.
    const engine::Vector3 target = counter.position();
    EXPECT_NEAR(target.x, 490, 0.01f);
    EXPECT_NEAR(target.y, 910, 0.01f);
    EXPECT_NEAR(icon.position().x, 270 + 25, 0.01f);

    icon.SetPosition(target);
    Frames(1);
    const Rect r = icon.screenRect();
    EXPECT_NEAR(r.center().x, 490, 0.01f);
    EXPECT_NEAR(r.center().y, 910, 0.01f);
    // The way back divides by the factor: (490 - 270) / 0.5 = 440.
    EXPECT_NEAR(icon.anchoredPosition().x, 440, 0.01f) << "canvas units from the panel's centre";

    icon.SetAnchoredPosition({0, 0});
    Frames(1);
    EXPECT_NEAR(icon.position().x, 270, 0.01f);
    EXPECT_NEAR(icon.position().y, 480, 0.01f);
}

TEST_F(UiRectTest, AHiddenPageIsInStepOnTheFrameItShows) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& page = MakeRect("Page", canvas, {.size = {400, 400}});
    auto& moved = MakeRect("Moved", page, {.position = {50, 0}, .size = {40, 40}});
    auto& placed = MakeRect("Placed", page, {.position = {0, 50}, .size = {40, 40}});
    Frames(1);
    page.gameObject().SetActive(false);
    Frames(1);
    // While hidden: one gets a new anchored position, the other's Transform is moved.
    moved.SetAnchoredPosition({-100, 0});
    placed.SetPosition({300, 700, 0});
    // Frames that run while the page is hidden must not overwrite either change with the older
    // value from the other side.
    Frames(2);
    page.gameObject().SetActive(true);
    Frames(1);
    EXPECT_NEAR(moved.position().x, 270 - 100, 0.01f);
    EXPECT_NEAR(moved.position().y, 480, 0.01f);
    EXPECT_NEAR(placed.position().x, 300, 0.01f);
    EXPECT_NEAR(placed.position().y, 700, 0.01f);
    // Without a scaler a unit is a pixel, so the Transform's (300, 700) reads as (300 - 270, 700 -
    // 480) from the page's centre.
    EXPECT_NEAR(placed.anchoredPosition().x, 30, 0.01f);
    EXPECT_NEAR(placed.anchoredPosition().y, 220, 0.01f);
}

struct ScalerCase {
    engine::ScaleMode mode;
    engine::ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 reference;
    Vector2 screen;
    float expected;
};

TEST_F(UiRectTest, ScalerFactorByModeAndMatch) {
    using engine::ScaleMode;
    using engine::ScreenMatchMode;
    // Match 0 takes the width ratio and match 1 the height ratio, 2340 / 1920 = 1.21875. Halfway,
    // ratios of 2 and 1 give their geometric mean, 1.41421, and not 1.5. Expand takes the smaller
    // ratio and Shrink the larger. A reference of zero yields 1 instead of a division by zero.
    const ScalerCase cases[] = {
        {ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {}, {540, 960}, 2},
        {ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1080, 1920},
         {540, 960},
         0.5f},
        {ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1080, 1920},
         {1080, 2340},
         1.0f},
        {ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {1080, 1920},
         {1080, 2340},
         1.21875f},
        {ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {800, 600},
         {1600, 600},
         1.41421f},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {800, 600}, {1600, 600}, 1},
        {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {800, 600}, {1600, 600}, 2},
        {ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {0, 0},
         {540, 960},
         1},
    };
    for (const ScalerCase& c : cases) {
        auto& scaler = engine::GameObject::Create("Scaler").AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = c.mode;
        // Set for each case, although just the constant pixel size mode is expected to return it.
        scaler.scaleFactor = 2;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        scaler.referenceResolution = c.reference;
        // The screen size is passed in, so the real screen stays as it is.
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f)
            << "reference " << c.reference.x << "x" << c.reference.y << ", screen " << c.screen.x
            << "x" << c.screen.y << ", match " << c.matchWidthOrHeight;
    }
}

}  // namespace
}  // namespace spindrop::test
