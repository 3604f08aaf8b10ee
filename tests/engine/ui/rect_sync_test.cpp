// The once-a-frame pose sync brings in step only what changed: counted by its visits.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/screen.h"
#include "engine/ui/layout_group.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::RectTransform;

// A canvas with a panel of three icons and a second, hidden page with one icon.
class RectSyncTest : public EngineTest {
protected:
    // The page is hidden before the two frames run, and those frames use up the visits that the
    // new rectangles cause. A test's first count therefore shows just its own changes.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas& canvas = MakeCanvas("Canvas");
        panel = &MakeRect("Panel", canvas, {.size = {400, 400}});
        for (int i = 0; i < 3; ++i)
            icons[i] =
                &MakeRect("Icon", *panel, {.position = {float(i) * 50, 0}, .size = {40, 40}});
        page = &MakeRect("Page", canvas, {.size = {300, 300}});
        pageIcon = &MakeRect("PageIcon", *page, {.position = {10, 10}, .size = {40, 40}});
        page->gameObject().SetActive(false);
        Frames(2);
    }
    // The screen size is static and outlives the fixture. The case that sets 600 x 960 would
    // otherwise shift the expected positions of later tests.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineTest::TearDown();
    }
    // Visits of the sync over one frame.
    uint64_t VisitsOfAFrame() {
        // The counter keeps running across tests, so a frame's visits are the difference between
        // two readings.
        const uint64_t before = RectTransform::poseSyncVisits();
        Frames(1);
        return RectTransform::poseSyncVisits() - before;
    }

public:
    // The change functions reach these through a RectSyncTest reference from inside a derived test
    // class, which protected access would not allow.
    RectTransform* panel = nullptr;
    RectTransform* icons[3] = {};
    RectTransform* page = nullptr;
    RectTransform* pageIcon = nullptr;
};

struct ChangeCase {
    const char* name;
    std::function<void(RectSyncTest&)> change;
    uint64_t visits;
};

TEST_F(RectSyncTest, OnlyChangedRectanglesAndThoseBelowAResizedOneAreVisited) {
    // The cases share one scene and run in order, each starting from what the one before left
    // behind. Resizing the panel counts 1 + 3 visits because its icons must be looked at again,
    // while moving it counts 1. The hidden page adds nothing, even when the screen changes.
    const ChangeCase cases[] = {
        {"nothing", [](RectSyncTest&) {}, 0},
        {"the same values written again",
         [](RectSyncTest& t) {
             t.icons[1]->SetAnchoredPosition(t.icons[1]->anchoredPosition());
             t.panel->SetSizeDelta(t.panel->sizeDelta());
         },
         0},
        {"an icon's anchored position",
         [](RectSyncTest& t) {
             t.icons[1]->SetAnchoredPosition({7, 7});
         },
         1},
        {"an icon's Transform",
         [](RectSyncTest& t) {
             t.icons[2]->SetPosition({100, 100, 0});
         },
         1},
        {"the panel's size: it and its three icons",
         [](RectSyncTest& t) {
             t.panel->SetSizeDelta({380, 400});
         },
         4},
        {"the panel moved: its icons keep their place in it",
         [](RectSyncTest& t) {
             t.panel->SetAnchoredPosition({20, 0});
         },
         1},
        {"an animated size",
         [](RectSyncTest& t) { t.icons[0]->SetAnimatedProperty("m_SizeDelta.x", 44); }, 1},
        {"the screen: the canvas and the panel; the icons keep their place in it",
         [](RectSyncTest&) { engine::Screen::SetSize(600, 960); }, 2},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        EXPECT_EQ(VisitsOfAFrame(), c.visits);
        // A second frame without changes must cost nothing, which shows that the first one cleared
        // its marks and that the next case starts from zero.
        EXPECT_EQ(VisitsOfAFrame(), 0u) << "nothing changed since";
    }
}

TEST_F(RectSyncTest, AChangedRectangleIsInStepTheNextFrame) {
    icons[1]->SetAnchoredPosition({-100, 30});
    panel->SetSizeDelta({200, 400});
    Frames(1);
    // The canvas centre is (270, 480) on the default screen. Halving the panel's width leaves its
    // centre there, so the icon's place depends on its own offset alone, and its size stays 40.
    EXPECT_NEAR(icons[1]->position().x, 270 - 100, 0.01f);
    EXPECT_NEAR(icons[1]->position().y, 480 + 30, 0.01f);
    EXPECT_NEAR(icons[1]->rect().width, 40, 0.01f);
    // A stretched child follows its resized parent.
    auto& bar = MakeRect("Bar", *panel, {{0, 0}, {1, 0}, {0, 0}, {0, 10}, {0.5f, 0}});
    Frames(1);
    panel->SetSizeDelta({300, 400});
    Frames(1);
    // The bar's anchors span the panel's whole width and its size adds 0 to that, so it is 300
    // wide. Its pivot lies on the bottom edge, half of 400 below the centre.
    EXPECT_NEAR(bar.screenRect().width, 300, 0.01f);
    EXPECT_NEAR(bar.position().x, 270, 0.01f);
    EXPECT_NEAR(bar.position().y, 480 - 200, 0.01f);
}

TEST_F(RectSyncTest, AHiddenPageIsSkippedUntilItShows) {
    pageIcon->SetAnchoredPosition({-50, 0});
    page->SetSizeDelta({320, 300});
    // Both changes are made while the page is hidden and must wait without being lost: the frame
    // that shows the page pays for them.
    EXPECT_EQ(VisitsOfAFrame(), 0u);
    page->gameObject().SetActive(true);
    EXPECT_EQ(VisitsOfAFrame(), 2u) << "the page and its icon, on the frame it shows";
    EXPECT_NEAR(pageIcon->position().x, 270 - 50, 0.01f);
    EXPECT_EQ(VisitsOfAFrame(), 0u);
}

TEST_F(RectSyncTest, ALayoutGroupPlacingTheSameChildrenEachFrameCostsNothing) {
    panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The new group moves the icons first, and these frames absorb that. From then on it writes
    // the same places again, which counts as no change.
    Frames(2);
    EXPECT_EQ(VisitsOfAFrame(), 0u);
    MakeRect("Icon", *panel, {.size = {40, 40}});
    EXPECT_EQ(VisitsOfAFrame(), 1u) << "the new icon below the three, which keep their places";
}

}  // namespace
}  // namespace spindrop::test
