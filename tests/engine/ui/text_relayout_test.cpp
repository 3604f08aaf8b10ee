// Texts are laid out again only when what their glyphs depend on changes: moving, scaling
// or fading a text re-places and tints the glyphs it has.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_batch.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::Color;

// Counts layouts by reading the engine's running total before and after a draw. The batcher is a
// member, so the vertices of the latest draw stay readable after the count.
class TextRelayoutTest : public EngineTest {
protected:
    // Layouts made by one drawing pass of the canvases and the world texts.
    uint64_t LayoutsOfOneDraw() {
        const uint64_t before = engine::TextLayoutCount();
        // Without clearing, the front vertex would still come from an earlier draw and hide a
        // colour change.
        batcher_.Clear();
        engine::TextMesh::AddAll(batcher_);
        batcher_.AddAllCanvases();
        return engine::TextLayoutCount() - before;
    }
    // Needs a preceding draw that produced a vertex, since it reads the front of both lists.
    Color FirstVertexColour() const { return batcher_.batches().front().vertices.front().color; }
    struct Change {
        const char* what;
        std::function<void()> change;
        bool laidOut;
    };
    // Each change in turn, then one draw: laid out again or not.
    void ExpectLayouts(const std::vector<Change>& changes) {
        // Changes add up and are not undone, so each entry starts from the state the earlier ones
        // left. The text must have been drawn once before, or the first entry would be charged
        // with the initial layout.
        for (const Change& c : changes) {
            c.change();
            EXPECT_EQ(LayoutsOfOneDraw() > 0, c.laidOut) << c.what;
        }
    }

    engine::UiBatcher batcher_;
};

TEST_F(TextRelayoutTest, AWorldTextIsLaidOutAgainOnlyWhenItsContentChanges) {
    engine::GameObject& eye = engine::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>();
    engine::GameObject& score = engine::GameObject::Create("Score");
    auto& mesh = score.AddComponent<engine::TextMesh>();
    mesh.text = "+8";
    ASSERT_GT(LayoutsOfOneDraw(), 0u);

    // The entry without a change comes first and shows that drawing again reuses the layout.
    ExpectLayouts({
        {"nothing", [] {}, false},
        {"moved",
         [&] {
             score.transform().SetPosition({1, 2, 3});
         },
         false},
        {"scaled",
         [&] {
             score.transform().SetLocalScale({2, 2, 2});
         },
         false},
        {"faded",
         [&] {
             mesh.color = {1, 1, 1, 0.25f};
         },
         false},
        {"new text", [&] { mesh.text = "+16"; }, true},
        {"new size", [&] { mesh.fontSize = 30; }, true},
        {"bold", [&] { mesh.fontStyle = engine::FontStyle::Bold; }, true},
    });
    // This reads the last draw, which came three new layouts after the fade, so the colour has to
    // survive those as well.
    EXPECT_FLOAT_EQ(FirstVertexColour().a, 0.25f) << "the fade reaches the glyphs";
}

TEST_F(TextRelayoutTest, ACanvasTextIsLaidOutAgainOnlyWhenItsContentOrWidthChanges) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& rect = MakeRect("Label", canvas, {.size = {200, 40}});
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.text = "Level 12";
    ASSERT_GT(LayoutsOfOneDraw(), 0u);

    // The new text is as long as the old one, so a comparison of lengths would miss it. The last
    // entry keeps the height at 40, so the width alone has to trigger the layout.
    ExpectLayouts({
        {"moved",
         [&] {
             rect.SetAnchoredPosition({30, -50});
         },
         false},
        {"faded",
         [&] {
             label.color = {0, 0, 0, 0.5f};
         },
         false},
        {"new text", [&] { label.text = "Level 13"; }, true},
        {"new wrap width",
         [&] {
             rect.SetSizeDelta({120, 40});
         },
         true},
    });
    EXPECT_FLOAT_EQ(FirstVertexColour().a, 0.5f);
}

}  // namespace
}  // namespace spindrop::test
