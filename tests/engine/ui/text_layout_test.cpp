/*
 * Checks text handling from raw bytes to placed glyphs: decoding, colour tags, font lookup with
 * fallback faces, line breaking, alignment, size fitting and drawing with a font that does not
 * exist. The rich text tests call plain functions without the engine fixture, which the UiTextTest
 * ones run on. Layout serves the line tests: it lays a string out at size 20 in a box whose y
 * grows upwards, so the first line has the highest baseline.
 */
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_batch.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

using engine::Color;

TEST(UiRichText, ColourSpansAndTags) {
    const Color base = Color::White();
    const Color red = Color::Red();
    const Color halfBlue{0, 0, 1, 128 / 255.0f};
    // Expected colours go one per remaining character. A closing tag returns to the enclosing
    // colour, so the nested case ends in red, not base. Bold tags vanish without changing a
    // colour. A colour that cannot be parsed, or rich text switched off, leaves the tag as text:
    // 11 characters of tag and one letter make 12.
    const struct {
        const char* text;
        bool rich;
        std::u32string chars;
        std::vector<Color> colours;
    } cases[] = {
        {"a<color=#ff0000ff>b</color>c", true, U"abc", {base, red, base}},
        {"<color=#0000ff80>x</color>", true, U"x", {halfBlue}},
        {"<color=red>r<color=#0000ff80>b</color>r</color>", true, U"rbr", {red, halfBlue, red}},
        {"<b>bold</b>", true, U"bold", {base, base, base, base}},
        {"<color=#zz>q", true, U"<color=#zz>q", std::vector<Color>(12, base)},
        {"<color=red>x", false, U"<color=red>x", std::vector<Color>(12, base)},
        {"1 < 2", true, U"1 < 2", std::vector<Color>(5, base)},
    };
    for (const auto& c : cases) {
        const auto parsed = engine::ParseRichText(c.text, base, c.rich);
        std::u32string chars;
        std::vector<Color> colours;
        for (const auto& p : parsed) {
            chars.push_back(p.codepoint);
            colours.push_back(p.color);
        }
        EXPECT_EQ(chars, c.chars) << c.text;
        EXPECT_EQ(colours, c.colours) << c.text;
    }
}

TEST(UiRichText, Utf8DecodingReplacesBrokenBytes) {
    EXPECT_EQ(engine::DecodeUtf8("Aж中"), U"Aж中");
    // The literal is split because a hex escape takes in the hex digits that follow, and the b
    // would become part of it.
    EXPECT_EQ(engine::DecodeUtf8("a\xff"
                                 "b"),
              U"a\uFFFDb");
    // These are the first two bytes of a three byte character; the cut sequence gives one
    // replacement per byte.
    EXPECT_EQ(engine::DecodeUtf8("\xe4\xb8"), U"\uFFFD\uFFFD");
}

class UiTextTest : public EngineTest {
protected:
    engine::TextLayout Layout(const std::string& text, engine::TextAnchor alignment,
                              engine::Rect area = {0, 0, 120, 200}) {
        engine::TextSettings settings;
        settings.font = engine::Font::Get("DejaVuSans");
        settings.fontSize = 20;
        settings.alignment = alignment;
        return engine::LayoutText(text, settings, area);
    }
};

TEST_F(UiTextTest, InstalledFontsCoverLatinCyrillicAndCjk) {
    engine::Font* font = engine::Font::Get("DejaVuSans");
    ASSERT_NE(font, nullptr) << "DejaVu Sans is not installed";
    // Face 0 is the requested family's own and higher numbers are fallbacks; glyph 0 would mean
    // that the face lacks the character.
    EXPECT_EQ(font->Lookup(U'A').face, 0);
    EXPECT_EQ(font->Lookup(U'Ж').face, 0);
    const engine::GlyphKey han = font->Lookup(U'中');
    EXPECT_GT(han.face, 0) << "CJK characters come from the fallback font";
    EXPECT_NE(han.glyph, 0);
    EXPECT_NE(font->Lookup(U'あ').glyph, 0);
    EXPECT_NE(engine::Font::Get("DejaVuSans", engine::FontStyle::Bold), font);
    EXPECT_EQ(engine::Font::Get("DejaVuSans.ttf"), font);
    EXPECT_EQ(engine::Font::Get("Arial.ttf"), font) << "the built-in font's name";
}

// Bold Japanese and Chinese texts draw from the game's own bold CJK face, which inks a
// character far more than the thin system face regular texts use.
TEST_F(UiTextTest, BoldCjkTextsDrawFromTheShippedBoldFace) {
    // Sums the glyph's texels in the atlas as a measure of ink. Rasterise comes first, as it
    // yields the rectangle to read; the atlas is one row-major array, so a row starts at y *
    // kWidth. Both styles use size 48, which makes the sums comparable.
    const auto ink = [](engine::FontStyle style, char32_t c) {
        engine::Font& font = *engine::Font::Get("DejaVuSans", style);
        const engine::GlyphKey key = font.Lookup(c);
        const engine::Rect r = font.Rasterise(key, 48).texels;
        const auto& texels = font.atlas().texels();
        double sum = 0;
        for (int y = int(r.y); y < int(r.yMax()); ++y) {
            for (int x = int(r.x); x < int(r.xMax()); ++x)
                sum += texels[size_t(y) * engine::GlyphAtlas::kWidth + size_t(x)];
        }
        return std::make_pair(key.face, sum);
    };
    for (const char32_t c : {U'戏', U'ゲ', U'始'}) {
        const auto [boldFace, boldInk] = ink(engine::FontStyle::Bold, c);
        const auto [regularFace, regularInk] = ink(engine::FontStyle::Normal, c);
        EXPECT_EQ(boldFace, 1) << "the shipped face comes first after the family's own";
        EXPECT_GT(regularFace, 0);
        EXPECT_GT(boldInk, regularInk * 1.3) << uint32_t(c);
    }
}

TEST_F(UiTextTest, LinesWrapAtSpacesAndAlign) {
    const auto left = Layout("one two three four", engine::TextAnchor::UpperLeft);
    ASSERT_GE(left.lineCount, 2);
    EXPECT_EQ(left.glyphs.front().codepoint, U'o');
    EXPECT_FLOAT_EQ(left.glyphs.front().pen.x, 0);
    float lastBaseline = left.glyphs.front().pen.y;
    EXPECT_LT(lastBaseline, 200);
    EXPECT_GT(lastBaseline, 200 - 25);
    for (const auto& g : left.glyphs)
        EXPECT_LE(g.pen.x, 120);

    const auto right = Layout("ab", engine::TextAnchor::LowerRight);
    ASSERT_EQ(right.glyphs.size(), 2u);
    engine::Font* font = engine::Font::Get("DejaVuSans");
    // Kerning belongs to the width of the pair; a right-aligned line starts that far left of the
    // box's edge at 120.
    const float width = font->Advance(font->Lookup(U'a'), 20) +
                        font->Kerning(font->Lookup(U'a'), font->Lookup(U'b'), 20) +
                        font->Advance(font->Lookup(U'b'), 20);
    EXPECT_NEAR(right.glyphs[0].pen.x, 120 - width, 1.0f);
    EXPECT_LT(right.glyphs[0].pen.y, 20);
}

TEST_F(UiTextTest, CarriageReturnsDrawNothing) {
    // The line feed alone starts a line: the carriage returns before it and at the end add neither
    // a glyph nor a third line.
    const auto layout = Layout("ab\r\ncd\r", engine::TextAnchor::UpperLeft);
    std::u32string drawn;
    for (const auto& g : layout.glyphs)
        drawn += g.codepoint;
    EXPECT_EQ(drawn, U"abcd");
    EXPECT_EQ(layout.lineCount, 2);
}

TEST_F(UiTextTest, CjkTextBreaksBetweenCharacters) {
    // There is no space to break at, and twelve characters of about 20 each need some 240 against
    // a width of 120. The glyph count shows that none is lost at a break.
    const auto layout = Layout("中文字体测试中文字体测试", engine::TextAnchor::UpperLeft);
    EXPECT_GE(layout.lineCount, 2);
    EXPECT_EQ(layout.glyphs.size(), 12u);
}

TEST_F(UiTextTest, VerticalWrapDropsLinesThatDoNotFit) {
    const auto layout =
        Layout("a\nb\nc\nd", engine::TextAnchor::UpperLeft, engine::Rect{0, 0, 100, 50});
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.glyphs.size(), 2u);
    // Two lines fit into 50, so a larger preferred height means that dropped lines are still
    // measured.
    EXPECT_GT(layout.preferredSize.y, 50);
}

// "Nehmen" in a box too narrow for it stays one word on one line; a phrase still wraps
// between its words.
TEST_F(UiTextTest, LinesBreakOnlyBetweenWords) {
    const auto word = Layout("Nehmen", engine::TextAnchor::UpperLeft, engine::Rect{0, 0, 40, 200});
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_TRUE(word.overflows);
    const auto phrase =
        Layout("Jetzt Nehmen", engine::TextAnchor::UpperLeft, engine::Rect{0, 0, 90, 200});
    EXPECT_EQ(phrase.lineCount, 2);
    EXPECT_FALSE(phrase.overflows);
    // The five letters of the first word take indices 0 to 4 and the space at the break leaves no
    // glyph, so N is at 5.
    EXPECT_EQ(phrase.glyphs[5].codepoint, U'N') << "the second line starts with the word";
}

// Best fit draws a text at the largest size that fits its box, for any length; without it
// the size stays and the text overflows.
TEST_F(UiTextTest, BestFitShrinksToTheLargestSizeThatFits) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& rect = MakeRect("Label", canvas);
    rect.SetSizeDelta({200, 60});
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.fontSize = 50;
    text.resizeTextMinSize = 12;
    struct Case {
        const char* text;
        bool bestFit;
        int atLeast, atMost;
        bool overflows;
    };
    // With best fit, 50 is the upper limit and 12 the lower one. The single digit stays at 50,
    // while the long row of W ends at 12 and still overflows, because fitting stops at the
    // minimum.
    const Case cases[] = {
        {"7", true, 50, 50, false},
        {"1000000", true, 30, 49, false},
        {"Wiederbelebung", true, 12, 40, false},
        {"Wiederbelebung", false, 50, 50, true},
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", true, 12, 12, true},
    };
    for (const Case& c : cases) {
        text.text = c.text;
        text.resizeTextForBestFit = c.bestFit;
        const int size = text.FittedFontSize();
        EXPECT_GE(size, c.atLeast) << c.text;
        EXPECT_LE(size, c.atMost) << c.text;
        EXPECT_EQ(text.Overflows(), c.overflows) << c.text;
        // Proves that the size found is the largest: if 34 were chosen, 35 without best fit has to
        // overflow. A result of 50 is skipped, being the upper limit. fontSize goes back to 50 for
        // the next case, which sets the best-fit flag itself.
        if (c.bestFit && !c.overflows && size < 50) {
            text.resizeTextForBestFit = false;
            text.fontSize = size + 1;
            EXPECT_TRUE(text.Overflows()) << c.text << ": one size up would not fit";
            text.fontSize = 50;
        }
    }
}

TEST_F(UiTextTest, AMissingFontIsLoggedOnceAndItsTextSkipped) {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    // Two texts drawn twice give four occasions to report the font, yet one message is expected.
    for (int i = 0; i < 2; ++i) {
        auto& text = MakeRect("Label", canvas).gameObject().AddComponent<engine::Text>();
        text.font = "NoSuchFontFamily";
        text.text = "hello";
    }
    engine::UiBatcher batcher;
    batcher.AddAllCanvases();
    batcher.AddAllCanvases();
    EXPECT_TRUE(batcher.batches().empty());
    EXPECT_EQ(log.Count("Font 'NoSuchFontFamily' not found"), 1);
}

}  // namespace
}  // namespace spindrop::test
