/*
 * Checks how pointer input reaches UI objects: which one is hit, which ancestor handles the event,
 * and when buttons and toggles react. The fixture makes one event system and one canvas; tests
 * place images on it, queue pointer input and run frames so that the event system can route it.
 * Recorder components write what they receive into one shared log, whose order and names show who
 * got the event. Positions are screen pixels from the bottom-left, and the centre is (270, 480).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::Vector2;

// Notes every pointer event it is sent, as "<object>:<event>".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    // The log is borrowed and must outlive the component; the tests pass the fixture's own vector.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }

private:
    // The name is read when the event arrives, so the log shows which object handled it, not which
    // one was hit.
    void Note(const char* what) { log_->push_back(gameObject().name + ":" + what); }
    std::vector<std::string>* log_;
};

class UiEventTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        canvas = &MakeCanvas("Canvas");
    }

    // The image is what makes a rectangle a raycast target; a bare MakeRect only groups its
    // children.
    engine::Image& MakeImage(const std::string& name, engine::Component& parent,
                             const Placement& p) {
        return MakeRect(name, parent, p).gameObject().AddComponent<engine::Image>();
    }
    // Recorders share one log, so events sent to different objects keep their order of arrival.
    // Returning the recorder lets a caller reach the object in the same expression.
    Recorder& Record(engine::Component& on) {
        return on.gameObject().AddComponent<Recorder>(&events);
    }
    // A press and release at one point, still spread over three frames.
    void Tap(Vector2 at) { Gesture(at, at); }
    // Press at `from`, move to `to` over a frame, release there.
    void Gesture(Vector2 from, Vector2 to) {
        // Pointer calls take effect when a frame runs, so each step gets its own frame and is seen
        // separately.
        PointerDown(from);
        Frames(1);
        PointerMove(to);
        Frames(1);
        PointerUp(to);
        Frames(1);
    }

    engine::Canvas* canvas = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(UiEventTest, PressGoesToTheTopMostRaycastTarget) {
    // The popup canvas sorts above the main one although it was created first.
    engine::Canvas& popupCanvas = MakeCanvas("PopupCanvas", 5);
    // Anchors at opposite corners with zero size stretch this image over the whole canvas, so it
    // catches whatever the others miss.
    Record(MakeImage("Back", *canvas, {{0, 0}, {1, 1}, {0, 0}, {0, 0}}));
    Record(MakeImage("Front", *canvas, {.position = {0, 0}, .size = {200, 200}}));
    // Centred at (270 + 50, 480 + 50) = (320, 530), so it covers x 290 to 350 and y 500 to 560,
    // inside the area of Front.
    Record(MakeImage("Popup", popupCanvas, {.position = {50, 50}, .size = {60, 60}}));

    const struct {
        Vector2 at;
        const char* expected;
    } cases[] = {
        {{320, 530}, "Popup:down"},  // over all three
        {{200, 420}, "Front:down"},  // over front and back
        {{20, 20}, "Back:down"},
    };
    for (const auto& c : cases) {
        // The release of the previous case also left entries, and only the first entry of each
        // press is compared.
        events.clear();
        PointerDown(c.at);
        Frames(1);
        PointerUp(c.at);
        Frames(1);
        ASSERT_FALSE(events.empty()) << "at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(events.front(), c.expected) << "at " << c.at.x << "," << c.at.y;
    }
}

TEST_F(UiEventTest, NonTargetsHiddenObjectsAndNonBlockingGroupsLetThePointerThrough) {
    Record(MakeImage("Back", *canvas, {{0, 0}, {1, 1}, {0, 0}, {0, 0}}));
    engine::Image& plain = MakeImage("Decoration", *canvas, {.size = {200, 200}});
    plain.raycastTarget = false;
    // The image still gets a recorder, so if it wrongly took the pointer its name would show up in
    // the log.
    Record(plain);
    Record(MakeImage("Hidden", *canvas, {.size = {200, 200}})).gameObject().SetActive(false);
    engine::RectTransform& group = MakeRect("Group", *canvas, {.size = {200, 200}});
    // The flag is set on the group but must also hold for the image inside it, which is itself a
    // normal target.
    group.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Record(MakeImage("InGroup", group, {.size = {200, 200}}));

    Tap({270, 480});
    EXPECT_EQ(events, (Events{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(UiEventTest, TheNearestAncestorWithAHandlerTakesTheEvent) {
    engine::Image& panel = MakeImage("Panel", *canvas, {.size = {200, 200}});
    Record(panel);
    // The icon is on top at the tapped point but has no handler, so the event climbs to its
    // parent.
    MakeImage("Icon", panel, {.size = {50, 50}});

    Tap({270, 480});
    EXPECT_EQ(events, (Events{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(UiEventTest, ButtonClicksOnlyOnReleaseOverTheButtonItWentDownOn) {
    // Covers x 220 to 320 and y 430 to 530, so (300, 500) is still inside and (30, 30) is well
    // outside.
    engine::Image& image = MakeImage("Button", *canvas, {.size = {100, 100}});
    auto& button = image.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    const Vector2 inside{270, 480};
    const Vector2 outside{30, 30};
    const Vector2 elsewhereInside{300, 500};

    const struct {
        const char* name;
        Vector2 from, to;
        int clicks;
    } cases[] = {
        {"tap inside", inside, inside, 1},
        {"moved within the button", inside, elsewhereInside, 1},
        {"released outside", inside, outside, 0},
        {"pressed outside, released inside", outside, inside, 0},
    };
    for (const auto& c : cases) {
        clicks = 0;
        // The count is reset for each case, and each gesture ends with a release, so no press
        // carries over into the next one.
        Gesture(c.from, c.to);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }

    PointerDown(inside);
    Frames(1);
    EXPECT_EQ(clicks, 0) << "no click on the press itself";
    PointerUp(inside);
    Frames(1);
    EXPECT_EQ(clicks, 1);

    // Both calls are made before a frame runs, so the event system must handle the two in order
    // and not just look at the final pointer state.
    PointerDown(inside);
    PointerUp(inside);
    Frames(1);
    EXPECT_EQ(clicks, 2) << "a press and release within one frame is a click";

    button.onClick.RemoveAllListeners();
    Tap(inside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventTest, NonInteractableButtonsAndGroupsSwallowTheClick) {
    engine::RectTransform& group = MakeRect("Group", *canvas, {.size = {300, 300}});
    auto& canvasGroup = group.gameObject().AddComponent<engine::CanvasGroup>();
    engine::Image& image = MakeImage("Button", group, {.size = {100, 100}});
    auto& button = image.gameObject().AddComponent<engine::Button>();
    Record(MakeImage("Back", *canvas, {{0, 0}, {1, 1}, {0, 0}, {0, 0}}));
    // Back was created after the group and would cover it; moving the group last puts the button
    // on top again.
    group.SetAsLastSibling();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    button.interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    button.interactable = true;
    // The button itself is enabled again here, so only the group's flag can hold the click back.
    canvasGroup.interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    // Back would have logged the tap if the disabled button had let it through.
    EXPECT_TRUE(events.empty()) << "the disabled button still blocks what is below it";
    canvasGroup.interactable = true;
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, ToggleFlipsOnClickAndTellsItsListeners) {
    engine::Image& box = MakeImage("Toggle", *canvas, {.size = {100, 100}});
    engine::Image& check = MakeImage("Check", box, {.size = {50, 50}});
    auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
    // The toggle shows its state by enabling this image. The image has no handler of its own, so a
    // tap on it still reaches the toggle.
    toggle.graphic = &check;
    std::vector<bool> values;
    toggle.onValueChanged.AddListener([&](bool on) { values.push_back(on); });

    Tap({270, 480});
    // The toggle starts switched on, so the first tap turns it off.
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled());
    Tap({270, 480});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    // The two taps account for both entries: setting the value it already has is no change, and
    // the other setter changes it silently.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(UiEventTest, OnlyTheCurrentEventSystemRoutes) {
    // The fixture's event system came first and stays current. If both routed input, each event
    // would be logged twice.
    engine::GameObject::Create("Second").AddComponent<engine::EventSystem>();
    Record(MakeImage("Panel", *canvas, {.size = {100, 100}}));
    Tap({270, 480});
    EXPECT_EQ(events, (Events{"Panel:down", "Panel:up", "Panel:click"}));

    // Deactivating the current one hands the role to the second, which must then deliver the same
    // three events: down, up and click.
    engine::EventSystem::current()->gameObject().SetActive(false);
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(engine::EventSystem::current()->gameObject().name, "Second");
    events.clear();
    Tap({270, 480});
    EXPECT_EQ(events.size(), 3u);
}

}  // namespace
}  // namespace spindrop::test
