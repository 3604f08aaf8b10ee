/*
 * Exercises the on-screen diagnostics: a log view, the overlay that owns it, and two frame-rate
 * meters. UIDebug is built from a template registered under its name, keeps the log view cloned
 * with it and adds its own UIFPS counter. The meters are driven by the fixture's frames of 1/60 s,
 * and changing the time scale shows whether a meter works from scaled or real time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/fps.h"
#include "foundation/performance_recoder.h"
#include "foundation/ui_debug.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Text;
using foundation::UILogger;

class DiagnosticsUiTest : public spindrop::test::EngineTest {
protected:
    // A "Log" object whose child "text" holds the text element.
    static UILogger& MakeLogger(Text** element, GameObject* parent = nullptr) {
        // Passing a template as parent nests the log view in it, so the view is cloned together
        // with the template.
        GameObject& view = GameObject::Create("Log", parent ? &parent->transform() : nullptr);
        *element = &GameObject::Create("text", &view.transform()).AddComponent<Text>();
        // The logger is not handed the element, so the child is put in place before the component
        // is added.
        return view.AddComponent<UILogger>();
    }
};

TEST_F(DiagnosticsUiTest, UILoggerShowsItsLastElevenLines) {
    Text* element = nullptr;
    UILogger& logger = MakeLogger(&element);
    for (int i = 0; i < 12; ++i)
        logger.appendText(std::to_string(i));
    std::string expected;
    for (int i = 1; i < 12; ++i)
        expected += std::to_string(i) + "\n";
    EXPECT_EQ(element->text, expected);

    // setText drops the eleven earlier lines and leaves its own as the single entry.
    logger.setText("only");
    EXPECT_EQ(element->text, "only\n");

    // While the element is inactive its text is not rewritten, so the old line remains.
    element->gameObject().SetActive(false);
    logger.appendText("hidden");
    EXPECT_EQ(element->text, "only\n");
}

TEST_F(DiagnosticsUiTest, UIDebugMadeFromItsTemplateAddsACounterAndTakesItsLogView) {
    GameObject& stored = GameObject::CreateTemplate("UIDebug");
    stored.AddComponent<foundation::UIDebug>();
    Text* storedElement = nullptr;
    MakeLogger(&storedElement, &stored);
    // Registration has to come before GetInstance, which takes the overlay from this template.
    engine::Resources::Register("UIDebug", stored);

    foundation::UIDebug* overlay = foundation::UIDebug::GetInstance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->_logger);
    // The parent tells the clone's logger from the template's, which hangs under the stored
    // object.
    EXPECT_EQ(overlay->_logger->transform().parent(), &overlay->transform());

    // The template has no counter, so this one was added by the overlay itself.
    ASSERT_TRUE(overlay->_fps);
    GameObject& counter = overlay->_fps->gameObject();
    EXPECT_EQ(counter.name, "FPS");
    EXPECT_EQ(counter.transform().parent(), &overlay->transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(&counter.transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(0, 1));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(200, 50));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(150, -120));

    const Text* shown = overlay->_fps->text();
    ASSERT_NE(shown, nullptr);
    // No frame has run, so this is the text shown before the first measurement.
    EXPECT_EQ(shown->text, "FPS: 99, 99 ms");
    EXPECT_EQ(shown->font, "Arial");
    EXPECT_EQ(shown->fontSize, 40);
    EXPECT_EQ(shown->fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(shown->alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(shown->horizontalOverflow, engine::WrapMode::Overflow);
}

TEST_F(DiagnosticsUiTest, UIFPSAveragesTimeScaleOverRealFrameTime) {
    struct Case {
        float timeScale;
        const char* fps;
    };
    // The expected rate is the time scale divided by the real frame time: 1.0 * 60 = 60 and 0.5 *
    // 60 = 30.
    for (const Case& c : {Case{1.0f, "FPS: 60.00, "}, Case{0.5f, "FPS: 30.00, "}}) {
        engine::World::Get().Reset();
        engine::Time::SetTimeScale(c.timeScale);
        auto& counter = GameObject::Create("FPS").AddComponent<foundation::UIFPS>();
        Frames(1);  // the first refresh comes at once
        const std::string first = counter.text()->text;
        int frames = 0;
        // The reading after the first frame is passed over, and the loop waits for the next change
        // of text. The limit of 200 frames ends the wait if the text never changes.
        while (counter.text()->text == first && frames < 200) {
            Frames(1);
            ++frames;
        }
        // rfind at position 0 tests for a prefix, which leaves the milliseconds unchecked.
        EXPECT_EQ(counter.text()->text.rfind(c.fps, 0), 0u) << counter.text()->text;
    }
}

TEST_F(DiagnosticsUiTest, FpsMeasuresOverItsWindowAndLaysOutItsLabel) {
    // A leftover entry, so the later check for an empty table proves that the meter cleared it.
    foundation::PerformanceRecoder::datas()["old"] = 5;
    auto& meter = GameObject::Create("Meter").AddComponent<foundation::Fps>();
    engine::Time::SetTimeScale(0.0f);  // real time still counts
    // 121 frames of 1/60 s make just over two seconds, enough for a measurement to finish.
    Frames(121);

    EXPECT_EQ(foundation::Fps::instance.get(), &meter);
    EXPECT_TRUE(foundation::PerformanceRecoder::datas().empty());
    const foundation::Fps::Label label = meter.label(1080);
    // With a time scale of 0 any scaled duration would be zero, so 16.67 ms can only come from
    // real time.
    EXPECT_EQ(label.text, "FPS: 60.00, 16.67 ms");
    EXPECT_EQ(label.x, 500);
    EXPECT_EQ(label.y, 0);
    EXPECT_EQ(label.width, 200);
    EXPECT_EQ(label.height, 200);
    EXPECT_EQ(label.fontSize, 40);
}

}  // namespace
