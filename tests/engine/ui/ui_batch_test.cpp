/*
 * Checks what the batcher makes of a canvas tree: how graphics merge into batches, in which order
 * they paint, which colour their vertices get and how much area filled images cover. Most tests
 * build a tree, then call Batches, which draws with a new batcher, so repeated calls within a test
 * do not add up. The animation test instead samples a clip and reads the component fields
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_batch.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

class UiBatchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    engine::Image& MakeImage(const std::string& name, engine::Component& parent,
                             const Placement& p = {}) {
        return MakeRect(name, parent, p).gameObject().AddComponent<engine::Image>();
    }
    std::vector<engine::UiBatch> Batches() {
        // The batcher is local, so its batches are copied out before it goes away.
        engine::UiBatcher batcher;
        batcher.AddAllCanvases();
        return {batcher.batches().begin(), batcher.batches().end()};
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(UiBatchTest, GraphicsSharingATextureDrawInOneBatchInHierarchyOrder) {
    // A and B merge into 2 x 4 vertices. The label shares their default placement, so C cannot
    // move back into that batch without being painted beneath the text, and it opens a third one.
    // The disabled image adds no vertices.
    MakeImage("A", *canvas);
    MakeImage("B", *canvas);
    MakeRect("Label", *canvas).gameObject().AddComponent<engine::Text>().text = "Hi";
    MakeImage("C", *canvas);
    MakeImage("Off", *canvas).SetEnabled(false);

    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].vertices.size(), 8u);
    EXPECT_EQ(batches[2].texture, batches[0].texture);
    EXPECT_NE(batches[1].texture, batches[0].texture);
    EXPECT_EQ(batches[2].vertices.size(), 4u);
}

TEST_F(UiBatchTest, SeparateRowsOfImagesAndLabelsShareTwoBatches) {
    // Rows lie 120 apart, so a later image can join the first batch without ending up beneath an
    // earlier label it should cover. Five images give 20 vertices, and five labels of two glyphs
    // give 40.
    for (int row = 0; row < 5; ++row) {
        engine::Image& image =
            MakeImage("Row" + std::to_string(row), *canvas, {.position = {0, row * 120.0f}});
        MakeRect("Label", image).gameObject().AddComponent<engine::Text>().text = "Go";
    }
    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].vertices.size(), 5u * 4u);
    EXPECT_EQ(batches[1].vertices.size(), 5u * 2u * 4u);
}

TEST_F(UiBatchTest, CanvasGroupAlphaMultipliesDownTheTree) {
    engine::RectTransform& outer = MakeRect("Outer", *canvas);
    outer.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::RectTransform& inner = MakeRect("Inner", outer);
    inner.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::Image& image = MakeImage("Image", inner);
    image.color = {1, 0, 0, 0.8f};
    engine::RectTransform& fresh = MakeRect("Fresh", inner);
    auto& reset = fresh.gameObject().AddComponent<engine::CanvasGroup>();
    reset.ignoreParentGroups = true;
    reset.alpha = 0.25f;
    MakeImage("Own", fresh);

    auto batches = Batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 8u);
    // 0.5 x 0.5 x 0.8 = 0.2 for the image inside both groups. Vertex 4 starts the second quad,
    // whose group ignores its parents and keeps its own 0.25.
    EXPECT_NEAR(batches[0].vertices[0].color.a, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(batches[0].vertices[0].color.r, 1.0f);
    EXPECT_NEAR(batches[0].vertices[4].color.a, 0.25f, 1e-5f);

    // At alpha 0 the image inside yields no vertices at all rather than transparent ones.
    outer.GetComponent<engine::CanvasGroup>()->alpha = 0;
    batches = Batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].vertices.size(), 4u) << "only the group that ignores its parents shows";
}

TEST_F(UiBatchTest, ClipsAnimateUiColoursFillsAlphaAndRectangles) {
    engine::Image& image = MakeImage("Bar", *canvas);
    image.gameObject().AddComponent<engine::CanvasGroup>();
    auto clip = std::make_shared<engine::AnimationClip>("Pulse");
    const struct {
        const char* property;
        float value;
    } bindings[] = {{"m_Color.a", 0.25f},         {"color.g", 0.5f},
                    {"m_FillAmount", 0.4f},       {"m_Alpha", 0.75f},
                    {"m_AnchoredPosition.y", 30}, {"m_SizeDelta.x", 64}};
    // The empty path addresses the sampled object itself, and a constant curve makes the sample
    // time irrelevant. Colour names with and without the m_ prefix reach the same field, and a
    // channel without a curve keeps its value, as red does.
    for (const auto& b : bindings)
        clip->SetCurve("", b.property, engine::AnimationCurve::Constant(0, 1, b.value));
    clip->SampleAnimation(image.gameObject(), 0.5f);

    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(image.color.g, 0.5f);
    EXPECT_FLOAT_EQ(image.color.r, 1.0f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(image.GetComponent<engine::CanvasGroup>()->alpha, 0.75f);
    EXPECT_FLOAT_EQ(image.rectTransform()->anchoredPosition().y, 30);
    EXPECT_FLOAT_EQ(image.rectTransform()->sizeDelta().x, 64);
}

TEST_F(UiBatchTest, CanvasesDrawBySortingOrder) {
    engine::Canvas& top = MakeCanvas("Top", 10);
    // The upper canvas gets its image first, so going by the images' creation order would paint
    // blue beneath red. Both share a batch, where vertex order is paint order.
    MakeImage("OnTop", top).color = engine::Color::Blue();
    MakeImage("Below", *canvas).color = engine::Color::Red();

    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 8u);
    EXPECT_EQ(batches[0].vertices[0].color, engine::Color::Red());
    EXPECT_EQ(batches[0].vertices[4].color, engine::Color::Blue());
}

// Sums half the cross product of two edges per triangle. The absolute value makes winding
// irrelevant, but overlapping triangles count twice, so a fill that covers a spot twice comes out
// too large. A 100 x 100 quad gives 5000 + 5000.
double Area(const engine::UiBatch& batch) {
    double area = 0;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const auto& a = batch.vertices[batch.indices[i]].position;
        const auto& b = batch.vertices[batch.indices[i + 1]].position;
        const auto& c = batch.vertices[batch.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(UiBatchTest, FilledImagesCoverTheirFillAmount) {
    using engine::FillMethod;
    // A sweep by angle covers a square in proportion to its amount only at multiples of 45
    // degrees, and the radial amounts here keep to them: 0.625 of a full turn is 225 degrees and
    // 6250 of 10000. An amount of 0.1 would be 36 degrees and about 908 instead of 1000. Area does
    // not tell which side is filled.
    const struct {
        FillMethod method;
        float amount;
        int origin;
    } cases[] = {
        {FillMethod::Horizontal, 0.3f, 0},  {FillMethod::Horizontal, 0.3f, 1},
        {FillMethod::Vertical, 0.75f, 0},   {FillMethod::Radial360, 0.25f, 0},
        {FillMethod::Radial360, 0.625f, 2}, {FillMethod::Radial180, 0.5f, 0},
        {FillMethod::Radial90, 0.5f, 1},    {FillMethod::Radial360, 1.0f, 0},
    };
    engine::Image& image = MakeImage("Fill", *canvas, {.size = {100, 100}});
    image.type = engine::ImageType::Filled;
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        image.fillOrigin = c.origin;
        const auto batches = Batches();
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_NEAR(Area(batches[0]), 10000 * c.amount, 1.0)
            << "method " << int(c.method) << " amount " << c.amount;
    }
    // An empty fill makes no batch, not one with zero area.
    image.fillAmount = 0;
    EXPECT_TRUE(Batches().empty());
}

TEST_F(UiBatchTest, HorizontalFillFromTheLeftKeepsTheLeftPart) {
    engine::Image& image = MakeImage("Fill", *canvas, {.size = {100, 100}});
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 1u);
    float right = 0;
    for (const auto& v : batches[0].vertices)
        right = std::max(right, v.position.x);
    // The image is centred at x 270 and 100 wide, so its left edge is at 220 and a quarter of it
    // ends at 245.
    EXPECT_NEAR(right, 220 + 25, 0.01f);
}

}  // namespace
}  // namespace spindrop::test
