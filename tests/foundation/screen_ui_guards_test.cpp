/*
 * Tests components that adjust or guard scene objects: screen scaling, hiding of graphics,
 * recovery of the event system and small animation helpers. Each test builds its objects by hand,
 * steps frames so that the components start and deferred destruction takes place, then reads the
 * results from the objects. Screen size and world state are shared, so a loop that tries several
 * setups resets the world for each pass, and the fixture restores the default size.
 */
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/event_system_checker.h"
#include "foundation/safe_disabler.h"
#include "foundation/screen_scaler.h"
#include "foundation/ui_animation_helpers.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using foundation::ScreenScaler;

class ScreenGuardsTest : public spindrop::test::EngineTest {
protected:
    void TearDown() override {
        // Put back here so that the size chosen by one test does not carry into the next.
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineTest::TearDown();
    }
    static engine::Camera& MakeCamera(const char* name, float size) {
        GameObject& go = GameObject::Create(name);
        go.SetTag("MainCamera");
        auto& camera = go.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = size;
        return camera;
    }
    static engine::CanvasScaler& MakeScaler(const char* name, float match) {
        GameObject& go = GameObject::Create(name);
        go.AddComponent<engine::RectTransform>();
        go.AddComponent<engine::Canvas>();
        auto& scaler = go.AddComponent<engine::CanvasScaler>();
        scaler.matchWidthOrHeight = match;
        return scaler;
    }
    static ScreenScaler& MakeScreenScaler() {
        return GameObject::Create("ScreenScaler").AddComponent<ScreenScaler>();
    }
};

TEST_F(ScreenGuardsTest, NarrowScreensGrowCamerasAndShiftCanvasMatching) {
    // The expected values follow from the aspect ratio against 9:16. For 1080x2340 the ratio is
    // 0.4615, and 0.5625 / 0.4615 = 1.21875 turns size 10 into 12.1875, while the inverse, 0.8205,
    // becomes the match value. At exactly 9:16, or wider as with 1440x1920, both stay as they
    // were.
    const struct {
        int width, height;
        float size, match;
    } cases[] = {
        {1080, 2340, 12.1875f, 0.8205128f},
        {1080, 1920, 10.0f, 1.0f},
        {1440, 1920, 10.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // Removes the previous pass's camera, canvas and scaler, so this pass adapts fresh objects
        // starting from 10 and 1.
        engine::World::Get().Reset();
        engine::Screen::SetSize(c.width, c.height);
        engine::Camera& camera = MakeCamera("Main Camera", 10);
        engine::CanvasScaler& scaler = MakeScaler("Canvas", 1);
        MakeScreenScaler();
        Frames(1);
        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(scaler.matchWidthOrHeight, c.match, 1e-5f) << c.width << "x" << c.height;
    }
    EXPECT_TRUE(log.Contains("### Scale All"));
    // The odd capitals are part of the logged text and have to match it.
    EXPECT_TRUE(log.Contains("### SCale camera Main Camera"));
    EXPECT_TRUE(log.Contains("### SCale canvasScaler Canvas"));
}

TEST_F(ScreenGuardsTest, ObjectsAreAdaptedOnceAndDestroyedOnesLeaveTheList) {
    engine::Screen::SetSize(1080, 2340);
    engine::Camera& camera = MakeCamera("Main Camera", 10);
    ScreenScaler& scaler = MakeScreenScaler();
    Frames(1);
    // The frame before has already adapted the camera. Scaling it again would give about 14.85, so
    // these two calls must skip it.
    scaler.ScaleAll();
    scaler.ScaleAll();
    EXPECT_NEAR(camera.orthographicSize, 12.1875f, 1e-4f);
    EXPECT_EQ(scaler.scaledCount(), 1u);

    engine::Destroy(camera.gameObject());
    // Destroy is deferred, so a frame has to pass before the camera is really gone.
    Frames(1);
    GameObject& other = GameObject::Create("Other");
    EXPECT_FALSE(scaler.isScaled(other));
    EXPECT_EQ(scaler.scaledCount(), 0u);
}

TEST_F(ScreenGuardsTest, EverySceneLoadIsAdaptedAndIgnoredObjectsKeepTheirValues) {
    engine::Screen::SetSize(1080, 2340);
    engine::SceneManager::AddScene("Level", [](engine::Scene&) {
        MakeCamera("Main Camera", 10);
        engine::Camera& kept = MakeCamera("Kept", 4);
        // MakeCamera tags both cameras as main; clearing the tag here leaves "Main Camera" as the
        // one Camera::main() finds below.
        kept.gameObject().SetTag("Untagged");
        kept.gameObject().AddComponent<foundation::ScreenScalerIgnore>();
        MakeScaler("IgnoredCanvas", 1).gameObject().AddComponent<foundation::ScreenScalerIgnore>();
    });
    MakeScreenScaler();
    Frames(1);
    // Each load builds new objects from the lambda, while the ScreenScaler is made once before the
    // loop. The second pass shows that it survives the load and adapts again.
    for (int load = 0; load < 2; ++load) {
        engine::SceneManager::LoadScene("Level");
        Frames(1);
        EXPECT_NEAR(engine::Camera::main()->orthographicSize, 12.1875f, 1e-4f) << "load " << load;
        // Without the ignore component this size would become 4.875.
        EXPECT_EQ(GameObject::Find("Kept")->GetComponent<engine::Camera>()->orthographicSize, 4);
        EXPECT_EQ(GameObject::Find("IgnoredCanvas")
                      ->GetComponent<engine::CanvasScaler>()
                      ->matchWidthOrHeight,
                  1);
    }
    ASSERT_NE(ScreenScaler::instance(), nullptr);
    EXPECT_TRUE(ScreenScaler::instance()->gameObject().scene().isPersistent());
}

TEST_F(ScreenGuardsTest, ASecondScreenScalerRemovesItself) {
    ScreenScaler& first = MakeScreenScaler();
    ScreenScaler& second = MakeScreenScaler();
    // The Ref reads as null once its target is destroyed, so it can be tested after the frame,
    // when the plain reference may no longer be used.
    engine::Ref<ScreenScaler> secondRef = &second;
    Frames(1);
    EXPECT_EQ(ScreenScaler::instance(), &first);
    EXPECT_FALSE(secondRef);
}

TEST_F(ScreenGuardsTest, SafeDisablerHidesItsTreeUnlessItGuardsHearts) {
    using foundation::DisablerType;
    for (DisablerType type : {DisablerType::OTHER, DisablerType::SHIELDS, DisablerType::HEARTS}) {
        engine::World::Get().Reset();
        GameObject& root = GameObject::Create("Shield");
        root.AddComponent<engine::RectTransform>();
        auto& ownImage = root.AddComponent<engine::Image>();
        GameObject& child = GameObject::Create("Label", &root.transform());
        // An inactive child is used because hiding has to reach inactive parts of the tree as
        // well.
        child.SetActive(false);
        auto& text = child.AddComponent<engine::Text>();
        // Three distinct channel values let the checks below show that only alpha changes.
        text.color = {1, 0.5f, 0.25f, 1};
        text.raycastTarget = true;
        // The type is set before the first frame, so it is in place when the component acts in
        // that frame.
        root.AddComponent<foundation::SafeDisabler>().type = type;
        Frames(1);

        const bool hidden = type != DisablerType::HEARTS;
        for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{&ownImage, &text}) {
            EXPECT_EQ(g->enabled(), !hidden) << int(type);
            EXPECT_EQ(g->raycastTarget, !hidden) << int(type);
            EXPECT_EQ(g->color.a, hidden ? 0.0f : 1.0f) << int(type);
        }
        EXPECT_EQ(text.color.r, 1.0f);
        EXPECT_EQ(text.color.g, 0.5f);
    }
}

TEST_F(ScreenGuardsTest, SafeDisablerHidesAgainWhenReEnabled) {
    GameObject& root = GameObject::Create("Shield");
    root.AddComponent<engine::RectTransform>();
    auto& image = root.AddComponent<engine::Image>();
    root.AddComponent<foundation::SafeDisabler>().type = foundation::DisablerType::SHIELDS;
    Frames(1);
    root.SetActive(false);
    // The image is made visible again while the object is inactive. Activation alone must hide it,
    // since no frame is stepped before the checks.
    image.SetEnabled(true);
    image.color.a = 1;
    root.SetActive(true);
    EXPECT_FALSE(image.enabled());
    EXPECT_EQ(image.color.a, 0.0f);
}

TEST_F(ScreenGuardsTest, EventSystemCheckerRestoresALostEventSystemFromItsTemplate) {
    GameObject& original = GameObject::CreateTemplate("EventSystemTemplate");
    original.AddComponent<engine::EventSystem>();
    auto* checker = foundation::EventSystemChecker::instance();
    ASSERT_NE(checker, nullptr);
    checker->_esTemplate = &original;
    // Called directly, so a new event system appears without waiting for a frame or a focus
    // change.
    checker->_Restart();
    engine::EventSystem* made = engine::EventSystem::current();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->gameObject().isTemplate());

    checker->_Restart();
    EXPECT_EQ(engine::EventSystem::current(), made) << "a working one is kept";

    Frames(1);
    made->gameObject().SetActive(false);
    // Regaining focus is what makes the checker look again after its event system was disabled.
    engine::World::Get().SendApplicationFocus(true);
    Frames(1);
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    // The true argument includes inactive objects, so a count of 1 proves that the disabled one is
    // gone and not merely hidden.
    EXPECT_EQ(engine::FindObjectsOfType<engine::EventSystem>(true).size(), 1u)
        << "the disabled one is destroyed";
}

TEST_F(ScreenGuardsTest, UIRotateTurnsClockwiseByDefault) {
    GameObject& go = GameObject::Create("Spinner");
    go.AddComponent<engine::RectTransform>();
    go.AddComponent<foundation::UIRotate>();
    Frames(30, 0.05f);
    // Turning clockwise lowers z, and angles are reported from 0 to 360, so 30 degrees below zero
    // reads as 330.
    EXPECT_NEAR(go.transform().localEulerAngles().z, 360 - 30, 0.01f);
}

// A minimal list that sits on the parent object. HideOnAnimationEnd is handed no pointer to it and
// has to find it through the hierarchy.
class ItemList : public engine::Component, public foundation::IAnimatedItemList {
public:
    std::vector<engine::Ref<GameObject>> items;
    void RemoveItem(GameObject& item) override {
        std::erase_if(items, [&](const auto& ref) { return ref.get() == &item; });
    }
};

TEST_F(ScreenGuardsTest, HideOnAnimationEndLeavesItsListAndIsDestroyedWhenTheClipEnds) {
    GameObject& parent = GameObject::Create("Scores");
    auto& list = parent.AddComponent<ItemList>();
    GameObject& item = GameObject::Create("Score", &parent.transform());
    list.items.emplace_back(&item);
    auto& animation = item.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>("Float");
    clip->length = 0.5f;
    animation.AddClip(clip);
    // With automatic play off, the clip can only have been started by PlayAnimationOnstart.
    animation.playAutomatically = false;
    auto& player = item.AddComponent<foundation::PlayAnimationOnstart>();
    player.m_anim = &animation;
    player.m_name = "Float";
    auto& hide = item.AddComponent<foundation::HideOnAnimationEnd>();
    hide.anim = &animation;
    hide.strName = "Float";
    engine::Ref<GameObject> itemRef = &item;

    // Ten frames make 0.2 s, inside the 0.5 s clip; the 30 frames further down bring it to 0.8 s,
    // past its end.
    Frames(10, 0.02f);
    ASSERT_TRUE(itemRef);
    EXPECT_TRUE(animation.IsPlaying("Float"));
    EXPECT_TRUE(hide.isPlay);
    Frames(30, 0.02f);
    EXPECT_FALSE(itemRef);
    EXPECT_TRUE(list.items.empty());
}

TEST_F(ScreenGuardsTest, ActiveSelfActivatesItsObject) {
    GameObject& go = GameObject::Create("Panel");
    auto& active = go.AddComponent<foundation::ActiveSelf>();
    go.SetActive(false);
    // The handler is called directly because the object is inactive at this point.
    active.OnClick();
    EXPECT_TRUE(go.activeSelf());
}

}  // namespace
