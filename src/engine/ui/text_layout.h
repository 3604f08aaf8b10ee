// Lays text out in a rectangle: UTF-8 decoding, rich-text colour spans, line breaks at
// spaces (anywhere between CJK characters, never inside a word), alignment and vertical
// truncation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

struct ColoredChar {
    char32_t codepoint;
    Color color;
};

// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, which keeps its storage.
void DecodeUtf8(std::string_view text, std::u32string& out);
// With `rich`, <color=#rrggbb[aa]> or <color=name> ... </color> spans colour what they
// enclose (nesting restores the outer colour) and <b>, <i>, <size=n> tags are dropped; an
// unknown or malformed tag stays as text.
std::vector<ColoredChar> ParseRichText(std::string_view text, Color base, bool rich);
void ParseRichText(std::string_view text, Color base, bool rich, std::vector<ColoredChar>& out);

struct TextSettings {
    Font* font = nullptr;
    int fontSize = 14;
    float pixelsPerUnit = 1.0f;  // screen pixels per layout unit
    TextAnchor alignment = TextAnchor::UpperLeft;
    WrapMode horizontalOverflow = WrapMode::Wrap;
    WrapMode verticalOverflow = WrapMode::Wrap;  // Wrap drops lines that do not fit
    float lineSpacing = 1.0f;
    bool richText = true;
    Color color = Color::Black();
};

struct LaidGlyph {
    GlyphKey glyph;
    char32_t codepoint;
    Vector2 pen;  // on the baseline, in layout units
    Color color;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // visible characters only
    int lineCount = 0;
    Vector2 preferredSize{0, 0};  // of all lines, before truncation; layout units
    int pixelSize = 0;            // the size glyphs are rasterised at
    bool overflows = false;       // a line runs past the area's width, or lines were dropped
};

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& area);
// The same into `out`, whose glyph list keeps its storage (the working lists are kept too),
// so a text laid out again allocates nothing once warm.
void LayoutText(std::string_view text, const TextSettings& settings, const Rect& area,
                TextLayout& out);
// Texts laid out so far in this process, for tests and benchmarks.
uint64_t TextLayoutCount();

// Laid out as the base colour (no span can parse to it), so a cached mesh takes the text's
// colour when drawn: a fade is no reason to lay a text out again.
inline constexpr Color kLaidBaseColor{-1, -1, -1, -1};
// The colour a glyph laid out as `laid` is drawn in, for a text of colour `base`: spans keep
// their colour and fade with the text.
inline Color DrawnColor(const Color& laid, const Color& base) {
    return laid.r < 0 ? base : Color{laid.r, laid.g, laid.b, laid.a * base.a};
}
// Rasterises the laid-out glyphs into `font`'s atlas and adds one quad per glyph to `mesh`,
// in layout units (`pixelsPerUnit` as laid out).
void AppendGlyphQuads(const TextLayout& layout, Font& font, float pixelsPerUnit, UiMesh& mesh);

}  // namespace engine
