/*
 * Draws UI through the renderer and reads the pixels back to check where images, text, world text
 * and immediate labels land. A test builds a small scene on a 200 x 160 surface, calls Render,
 * then samples single points with At or counts bright pixels in a region with Coverage. Both take
 * screen coordinates with y from the bottom and turn them into the top-down rows of the picture.
 * Glyph checks use ranges of lit pixels instead of exact shapes, so they don't depend on how a
 * font is rasterised to the pixel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/resources.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_renderer.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class RenderUi : public RenderTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the size is already in place when the
    // fixture sets itself up.
    RenderUi() {
        width = 200;
        height = 160;
    }
    // The pixel at screen point (x, y), y counted from the bottom like the UI.
    Rgba At(int x, int y) const { return Pixel(x, gl->height() - 1 - y); }

    engine::Image& MakeImage(const std::string& name, engine::Component& parent, const Placement& p,
                             Color color) {
        auto& image = MakeRect(name, parent, p).gameObject().AddComponent<engine::Image>();
        image.color = color;
        return image;
    }
    engine::Text& MakeText(const std::string& name, engine::Component& parent, const Placement& p,
                           const std::string& text) {
        auto& label = MakeRect(name, parent, p).gameObject().AddComponent<engine::Text>();
        label.text = text;
        label.fontSize = 28;
        label.color = Color::White();
        // With both overflows allowed, a text too large for its box isn't wrapped or cut, which
        // keeps the pixel counts about the glyphs.
        label.horizontalOverflow = engine::WrapMode::Overflow;
        label.verticalOverflow = engine::WrapMode::Overflow;
        return label;
    }
    // Lit (bright) pixels of a screen rectangle, row by row from the bottom.
    std::vector<bool> Coverage(int x0, int y0, int w, int h) const {
        // The surface is read once and then indexed, instead of once for each pixel.
        const std::vector<uint8_t> rgba = gl->ReadPixels();
        std::vector<bool> lit;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const size_t row = size_t(gl->height() - 1 - y);
                // Four bytes make a pixel, and the red one alone is tested. White text counts as
                // lit, while blue and black don't.
                lit.push_back(rgba[(row * size_t(gl->width()) + size_t(x)) * 4] > 128);
            }
        }
        return lit;
    }
};

// Bilinear sampling may blend a neighbour in slightly.
::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected) {
    for (size_t i = 0; i < 4; ++i) {
        if (std::abs(actual[i] - expected[i]) > 8) {
            return ::testing::AssertionFailure() << "{" << actual[0] << ", " << actual[1] << ", "
                                                 << actual[2] << ", " << actual[3] << "}";
        }
    }
    return ::testing::AssertionSuccess();
}

int Count(const std::vector<bool>& lit) {
    return int(std::count(lit.begin(), lit.end(), true));
}

class GuiLabel : public engine::Component {
public:
    // The label's y counts from the top: 10 down and 40 high is 110 to 150 from the bottom on a
    // 160 high surface, the band that its test samples.
    void OnGUI() override {
        engine::GUIStyle style;
        style.fontSize = 24;
        engine::GUI::Label({10, 10, 150, 40}, "FPS: 60", style);
    }
};

TEST_F(RenderUi, PanelImagesAndTextLandWhereTheirAnchorsSay) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("BottomLeft", canvas, {{0, 0}, {0, 0}, {10, 10}, {60, 40}, {0, 0}}, Color::Blue());
    MakeImage("TopRight", canvas, {{1, 1}, {1, 1}, {-5, -5}, {30, 30}, {1, 1}}, Color::Red());
    MakeText("Label", canvas, {{0, 1}, {0, 1}, {10, -10}, {120, 40}, {0, 1}}, "HELLO");
    Render();

    // The samples sit just inside and just outside the edges: the blue image covers x 10 to 70 and
    // y 10 to 50, and the red one ends at (195, 155) after its margin of 5.
    EXPECT_EQ(At(12, 12), kBlue);
    EXPECT_EQ(At(68, 48), kBlue);
    EXPECT_EQ(At(72, 30), kBlack);
    EXPECT_EQ(At(180, 140), kRed);
    EXPECT_EQ(At(194, 154), kRed);
    EXPECT_EQ(At(160, 140), kBlack);
    const int lit = Count(Coverage(10, 110, 120, 40));
    EXPECT_GT(lit, 100) << "the label's glyphs are drawn";
    EXPECT_LT(lit, 120 * 40 / 2) << "glyphs, not a filled block";
    // Two images and a text may take at most two draws, so at least two of them have to share one.
    EXPECT_LE(engine::UiRenderer::Get().lastDrawCalls(), 2);
}

TEST_F(RenderUi, TexturesInUseStayOnTheGpuPastTheIdleTime) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Panel", canvas, {{0, 0}, {0, 0}, {10, 10}, {60, 40}, {0, 0}}, Color::Blue());
    MakeText("Label", canvas, {{0, 1}, {0, 1}, {10, -10}, {120, 40}, {0, 1}}, "HELLO");
    Render();
    // Taken after the first draw, this count must stand still. A texture freed while still in use
    // would have to be uploaded again and would raise it.
    const int64_t uploads = engine::UiRenderer::Get().textureUploads();
    EXPECT_GT(uploads, 0);
    Frames(650);  // past the 600 frames after which an unused texture is freed
    EXPECT_EQ(engine::UiRenderer::Get().textureUploads(), uploads);
    EXPECT_EQ(At(12, 12), kBlue);
}

TEST_F(RenderUi, AResizedSurfaceKeepsAnchoredUiInPlace) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("TopRight", canvas, {{1, 1}, {1, 1}, {0, 0}, {20, 20}, {1, 1}}, Color::Red());
    MakeImage("Bottom", canvas, {{0, 0}, {1, 0}, {0, 0}, {0, 10}, {0.5f, 0}}, Color::Blue());
    Render();
    EXPECT_EQ(At(190, 150), kRed);

    gl->Resize(320, 100);
    Render();
    // The red image now covers x 300 to 320 and y 80 to 100. Its old corner must be black, and the
    // blue strip must reach both new edges.
    EXPECT_EQ(At(310, 90), kRed);
    EXPECT_EQ(At(190, 90), kBlack);
    EXPECT_EQ(At(2, 5), kBlue);
    EXPECT_EQ(At(317, 5), kBlue);
    EXPECT_EQ(At(160, 15), kBlack);
}

TEST_F(RenderUi, CyrillicAndCjkDrawRealGlyphs) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    const char* glyphs[] = {"中", "文", "Ж", "я"};
    for (int i = 0; i < 4; ++i) {
        // Each glyph has a cell 40 wide, and a step of 45 leaves gaps of 5, so one cell's count
        // holds nothing of its neighbour.
        MakeText(glyphs[i], canvas, {{0, 0}, {0, 0}, {float(10 + 45 * i), 60}, {40, 40}, {0, 0}},
                 glyphs[i]);
    }
    Render();
    std::vector<std::vector<bool>> shapes;
    for (int i = 0; i < 4; ++i) {
        shapes.push_back(Coverage(10 + 45 * i, 60, 40, 40));
        const int lit = Count(shapes.back());
        EXPECT_GT(lit, 40) << glyphs[i] << " is drawn";
        EXPECT_LT(lit, 40 * 40 * 6 / 10) << glyphs[i] << " is not a filled box";
    }
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            int differing = 0;
            for (size_t k = 0; k < shapes[a].size(); ++k)
                differing += shapes[a][k] != shapes[b][k];
            EXPECT_GT(differing, 40) << glyphs[a] << " and " << glyphs[b] << " differ";
        }
    }
}

TEST_F(RenderUi, TextMeshDrawsAtItsWorldPositionUnderTheCanvas) {
    engine::Camera& camera = AddCamera(true);  // 16 pixels per world unit
    // Half the height is 5 units, so 10 units fill the 160 pixels. World x = -3 is then 48 pixels
    // left of the middle, at 52.
    camera.orthographicSize = 5;
    engine::GameObject& score = engine::GameObject::Create("Score");
    score.transform().SetPosition({-3, 0, 0});
    auto& mesh = score.AddComponent<engine::TextMesh>();
    mesh.text = "+8";
    mesh.fontSize = 40;
    mesh.characterSize = 0.5f;  // a line is 2 units, 32 pixels
    engine::Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Cover", canvas, {{0, 0}, {0, 0}, {52, 64}, {10, 32}, {0, 0}}, Color::Blue());
    Render();

    // The blue cover hides part of this region from x = 52 on, and blue doesn't count as lit, so
    // the count comes from the text left of it.
    const int lit = Count(Coverage(32, 64, 30, 32));
    EXPECT_GT(lit, 60) << "the text is drawn around screen x = 100 - 3 * 16";
    EXPECT_EQ(Count(Coverage(120, 40, 70, 80)), 0);
    EXPECT_EQ(At(56, 80), kBlue) << "the canvas draws over world text";
}

TEST_F(RenderUi, ImmediateGuiLabelsDrawFromTheTopLeftDuringOnGui) {
    // This call comes before Render and outside OnGUI, so it must neither draw nor fail.
    engine::GUI::Label({0, 0, 200, 160}, "outside a frame: nothing happens");
    engine::GameObject::Create("Meter").AddComponent<GuiLabel>();
    Render();
    EXPECT_GT(Count(Coverage(10, 110, 150, 40)), 80);
    // Nothing may be lit in the lower 100 rows, which would be the case if y were counted from the
    // bottom.
    EXPECT_EQ(Count(Coverage(0, 0, 200, 100)), 0);
}

TEST_F(RenderUi, PngSpritesLoadByNameAndDraw) {
    const auto root =
        std::filesystem::temp_directory_path() /
        ("spindrop_ui_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "Resources");
    // 2 x 2: red and green on the top row, blue and white below.
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // The last argument is the length of a row in bytes: 2 pixels of 4 bytes.
    ASSERT_TRUE(stbi_write_png((root / "Resources" / "quad.png").c_str(), 2, 2, 4, pixels, 8));
    const std::string previousRoot = engine::Resources::assetsRoot();
    engine::Resources::SetAssetsRoot(root.string());

    engine::Sprite* sprite = engine::Sprite::Load("quad");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width(), 2);
    // The same pointer shows that the second call got the sprite already loaded.
    EXPECT_EQ(engine::Sprite::Load("quad"), sprite) << "loaded once";
    EXPECT_EQ(engine::Sprite::Load("missing"), nullptr);
    EXPECT_TRUE(log.Contains("Sprite 'missing' not found"));

    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& image =
        MakeImage("Picture", canvas, {{0, 0}, {0, 0}, {0, 0}, {80, 80}, {0, 0}}, Color::White());
    image.sprite = sprite;
    Render();
    // Each of the four source pixels covers 40 x 40 on screen. The samples at 20 and 60 hit their
    // centres, where blending with neighbours is weakest, and the top row of the file must appear
    // on top.
    EXPECT_TRUE(Near(At(20, 60), kRed));
    EXPECT_TRUE(Near(At(60, 60), (Rgba{0, 255, 0, 255})));
    EXPECT_TRUE(Near(At(20, 20), kBlue));
    EXPECT_TRUE(Near(At(60, 20), (Rgba{255, 255, 255, 255})));

    // The override wins while sprite stays set, so the corner that was white turns red. A single
    // colour has no neighbours to blend with, hence the exact comparison.
    image.overrideSprite = &engine::Sprite::Create("plain", 4, 4, Color::Red());
    Render();
    EXPECT_EQ(At(60, 20), kRed);

    // The root is static, so it goes back to its old value before the temporary folder is removed.
    engine::Resources::SetAssetsRoot(previousRoot);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace spindrop::test
