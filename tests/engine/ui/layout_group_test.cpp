/*
 * Checks where layout groups put their children and how content size fitters resize a rectangle,
 * in exact screen coordinates. Each test builds a group at a fixed corner, fills it with equal
 * items or a text, and compares top-left corners and sizes with hand-worked sums. The placement
 * tests call SetLayout themselves and read the result at once, while the fitter tests run frames
 * and let the engine do the work. Screen y grows upwards, so rows further down have smaller y
 * values.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::Rect;
using engine::Vector2;

// A group whose top-left corner is at screen (100, 900).
class UiLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    // Anchor and pivot are both the top-left corner, 100 to the right and 60 down. On the 960 high
    // default screen the top edge is at 960 - 60 = 900, whatever the size.
    engine::RectTransform& Group(Vector2 size) {
        return MakeRect("Group", *canvas, {{0, 1}, {0, 1}, {100, -60}, size, {0, 1}});
    }
    std::vector<engine::RectTransform*> Children(engine::RectTransform& parent, int count,
                                                 Vector2 size) {
        std::vector<engine::RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            children.push_back(&MakeRect("Item" + std::to_string(i), parent, {.size = size}));
        }
        return children;
    }
    // A Rect's y is its bottom edge, so the top comes from yMax.
    static Vector2 TopLeft(const engine::RectTransform& rt) {
        const Rect r = rt.screenRect();
        return {r.x, r.yMax()};
    }

    engine::Canvas* canvas = nullptr;
};

void ExpectPoint(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(UiLayoutTest, VerticalGroupStacksActiveChildrenWithPaddingAndSpacing) {
    engine::RectTransform& group = Group({200, 400});
    auto& layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.padding = {10, 10, 20, 0};
    layout.spacing = 5;
    layout.childControlWidth = true;
    auto items = Children(group, 4, {80, 50});
    // A hidden child takes neither height nor spacing: items[2] starts at 880 - 50 - 5 = 825,
    // right below items[0].
    items[1]->gameObject().SetActive(false);

    layout.SetLayout();
    ExpectPoint(TopLeft(*items[0]), {110, 880});
    ExpectPoint(TopLeft(*items[2]), {110, 825});
    ExpectPoint(TopLeft(*items[3]), {110, 770});
    EXPECT_NEAR(items[3]->rect().width, 180, 0.01f) << "controlled width fills the padding box";
    EXPECT_NEAR(items[3]->rect().height, 50, 0.01f);
    ExpectPoint(layout.preferredSize(), {200, 20 + 3 * 50 + 2 * 5});
}

TEST_F(UiLayoutTest, VerticalGroupAlignsAndExpandsChildren) {
    engine::RectTransform& group = Group({200, 400});
    auto& layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto items = Children(group, 2, {80, 50});

    layout.SetLayout();
    // Two children of 50 leave 300 of the height 400, half of it above them. Across, 200 - 80
    // leaves 120, so 60 on the left.
    ExpectPoint(TopLeft(*items[0]), {100 + 60, 900 - 150});
    layout.childControlHeight = true;
    layout.SetLayout();
    // With their height controlled the two share the 400 equally, so the second starts at 900 -
    // 200 = 700.
    EXPECT_NEAR(items[1]->rect().height, 200, 0.01f);
    ExpectPoint(TopLeft(*items[1]), {160, 700});
}

TEST_F(UiLayoutTest, GridGroupFillsRowsByTheWidthOrTheColumnCount) {
    engine::RectTransform& group = Group({300, 400});
    auto& grid = group.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {90, 90};
    grid.spacing = {10, 10};
    auto items = Children(group, 5, {10, 10});

    grid.SetLayout();
    // Three cells and two gaps need 3 * 90 + 2 * 10 = 290 of the 300 wide group. A fourth would
    // need 390, so items[3] opens the second row at 900 - 100 = 800.
    ExpectPoint(TopLeft(*items[2]), {300, 900});
    ExpectPoint(TopLeft(*items[3]), {100, 800});
    EXPECT_NEAR(items[4]->rect().width, 90, 0.01f);

    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    grid.SetLayout();
    // Two columns are 190 wide, which leaves 110 and puts 55 before the first. Five items make
    // three rows, so the last one starts 200 below the top.
    ExpectPoint(TopLeft(*items[1]), {100 + 55 + 100, 900});
    ExpectPoint(TopLeft(*items[4]), {155, 700});
    ExpectPoint(grid.preferredSize(), {190, 290});
}

TEST_F(UiLayoutTest, ContentSizeFitterGrowsTheGroupToItsChildren) {
    engine::RectTransform& group = Group({200, 10});
    auto& layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    group.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::FitMode::PreferredSize;
    Children(group, 3, {50, 40});

    // Nothing calls SetLayout here, so the frame has to do the fitting: 3 * 40 + 2 * 10 = 140
    // replaces the starting height of 10.
    Frames(1);
    EXPECT_NEAR(group.rect().height, 140, 0.01f);
}

// A badge: the label grows with its number, the back around it with the label.
TEST_F(UiLayoutTest, ContentSizeFitterSizesATextAndAGroupAroundIt) {
    engine::RectTransform& back = Group({110, 110});
    auto& layout = back.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.padding = {30, 30, 0, 0};
    back.gameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::FitMode::PreferredSize;
    engine::RectTransform& label = MakeRect("Label", back, {.size = {10, 110}});
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.fontSize = 50;
    label.gameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::FitMode::PreferredSize;
    float last = 0;
    // The width passes from the text to the label and on to the back, which adds 30 of padding on
    // each side. The numbers get longer, so each back must come out wider than the last.
    for (const char* number : {"7", "100", "1000000"}) {
        text.text = number;
        Frames(2);
        EXPECT_NEAR(label.rect().width, text.preferredWidth(), 0.01f) << number;
        EXPECT_NEAR(back.rect().width, text.preferredWidth() + 60, 0.01f) << number;
        EXPECT_GT(back.rect().width, last) << number;
        EXPECT_FALSE(text.Overflows()) << number;
        last = back.rect().width;
    }
}

}  // namespace
}  // namespace spindrop::test
