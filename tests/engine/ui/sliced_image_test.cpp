/*
 * Checks the quads a sliced image produces over rectangles of different sizes. MakeSliced puts the
 * shared sprite on a new image, Vertices draws the canvases with a fresh batcher and joins its
 * batches, and ColumnEdges reduces the vertices to x positions that can be compared with a table.
 * The expected counts rely on four separate vertices per quad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_batch.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

// A 30 × 30 panel sprite with 10-pixel borders, sliced over rectangles of various sizes.
class SlicedImageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &MakeCanvas("Canvas");
        sprite = &engine::Sprite::Create("panel", 30, 30, engine::Color(1, 1, 1, 1));
        sprite->border = {10, 10, 10, 10};
    }
    engine::Image& MakeSliced(engine::Vector2 size) {
        auto& image =
            MakeRect("Panel", *canvas, {.size = size}).gameObject().AddComponent<engine::Image>();
        image.sprite = sprite;
        image.type = engine::ImageType::Sliced;
        return image;
    }
    std::vector<engine::UiVertex> Vertices() {
        engine::UiBatcher batcher;
        batcher.AddAllCanvases();
        std::vector<engine::UiVertex> all;
        for (const auto& b : batcher.batches())
            all.insert(all.end(), b.vertices.begin(), b.vertices.end());
        return all;
    }
    // Distinct x positions of the vertices, relative to the leftmost one.
    static std::vector<float> ColumnEdges(const std::vector<engine::UiVertex>& vertices) {
        // The set sorts the positions and merges equal ones, so neighbouring quads count a shared
        // edge once only if both have exactly the same float. The vertex list must not be empty,
        // since front() is read below.
        std::set<float> xs;
        for (const auto& v : vertices)
            xs.insert(v.position.x);
        std::vector<float> edges(xs.begin(), xs.end());
        const float left = edges.front();
        for (float& x : edges)
            x -= left;
        return edges;
    }

    engine::Canvas* canvas = nullptr;
    engine::Sprite* sprite = nullptr;
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    // Borders are 10 divided by the multiplier. At width 12 the two borders would need 20, so they
    // scale by 12 / 20 to 6 each; the inner edges meet and leave three distinct positions.
    const struct {
        engine::Vector2 size;
        float multiplier;
        std::vector<float> columns;
    } cases[] = {
        {{200, 80}, 1, {0, 10, 190, 200}},
        {{200, 80}, 2, {0, 5, 195, 200}},  // corners drawn at half size
        {{12, 80}, 1, {0, 6, 12}},         // too narrow: borders shrink evenly, no middle
    };
    engine::Image& image = MakeSliced({1, 1});
    for (const auto& c : cases) {
        image.rectTransform()->SetSizeDelta(c.size);
        image.pixelsPerUnitMultiplier = c.multiplier;
        const auto vertices = Vertices();
        const auto columns = ColumnEdges(vertices);
        ASSERT_EQ(columns.size(), c.columns.size()) << c.size.x << " x" << c.multiplier;
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_NEAR(columns[i], c.columns[i], 0.01f) << c.size.x << " x" << c.multiplier;
    }
}

TEST_F(SlicedImageTest, TexelsOfTheCornersAreTheSpritesBorder) {
    MakeSliced({200, 80});
    const auto vertices = Vertices();
    // Nine parts with four vertices each. Texture coordinates are in texels, so the borders cut
    // the 30 pixel sprite at 10 and 20.
    ASSERT_EQ(vertices.size(), 9u * 4u);
    std::set<float> us;
    for (const auto& v : vertices)
        us.insert(v.uv.x);
    EXPECT_EQ(std::vector<float>(us.begin(), us.end()), (std::vector<float>{0, 10, 20, 30}));
}

TEST_F(SlicedImageTest, WithoutFillCenterOnlyTheFrameIsDrawn) {
    MakeSliced({200, 80}).fillCenter = false;
    EXPECT_EQ(Vertices().size(), 8u * 4u);
}

TEST_F(SlicedImageTest, WithoutASpriteItDrawsAPlainRectangle) {
    // The type is still Sliced, yet without a sprite there are no borders to cut by and one quad
    // remains.
    MakeSliced({200, 80}).sprite = nullptr;
    EXPECT_EQ(Vertices().size(), 4u);
}

}  // namespace
}  // namespace spindrop::test
