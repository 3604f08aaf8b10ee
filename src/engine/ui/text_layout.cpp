/*
 * Turns a string into positioned glyphs and then into textured quads. LayoutText parses the text
 * into coloured characters, looks up a glyph key and advance for each, lets LineBreaker cut index
 * ranges, and finally aligns the lines and emits pens. Characters, keys and advances are parallel
 * lists, so one index addresses all three. The work is done in screen pixels with y growing
 * upwards, and results are divided by pixelsPerUnit on output. AppendGlyphQuads runs afterwards
 * and needs the same font and pixelsPerUnit as the layout.
 */
#include "engine/ui/text_layout.h"

#include <cmath>

namespace engine {
namespace {

// Covers the CJK blocks including kana, Hangul syllables, compatibility ideographs, and the half-
// and full-width forms.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// A carriage return (texts with CR LF line ends) takes no room and draws nothing.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r';
}

struct Line {
    size_t begin = 0;
    size_t end = 0;  // exclusive; trailing spaces not included
};

// Greedy breaker: it fills a line until a character passes maxWidth, then cuts at the last allowed
// break. It keeps references to the lists, which must outlive it. With advances of 10 and a width
// of 50, "aaa bbb" overflows at the second b (60) and is cut after the space, giving the ranges 0
// to 3 and 4 to 7.
class LineBreaker {
public:
    LineBreaker(const std::vector<ColoredChar>& chars, const std::vector<float>& advances,
                float maxWidth, std::vector<Line>& lines)
        : chars_(chars), advances_(advances), maxWidth_(maxWidth), lines_(lines) {
        lines_.clear();
    }

    void Break() {
        for (size_t i = 0; i < chars_.size(); ++i) {
            const char32_t c = chars_[i].codepoint;
            if (c == U'\n') {
                Finish(i);
                start_ = i + 1;
                continue;
            }
            if (IsSpace(c)) {
                // The space itself is not measured here, so trailing spaces can hang past the
                // width without causing a break.
                breakAt_ = i + 1;
                continue;
            }
            // The break before a CJK character must be known before the width test; the one after
            // it is set below, since Finish clears breakAt_.
            if (BreaksAnywhere(c) && i > start_)
                breakAt_ = i;
            // Only between words (or CJK characters): a word wider than the line runs past
            // it rather than breaking inside.
            if (Width(start_, i + 1) > maxWidth_ && breakAt_ > start_) {
                const size_t next = breakAt_;
                Finish(next);
                start_ = next;
                while (start_ < i && IsSpace(chars_[start_].codepoint))
                    ++start_;
            }
            if (BreaksAnywhere(c))
                breakAt_ = i + 1;
        }
        // Runs for an empty text or after a final newline too, so there is at least one line,
        // possibly empty.
        Finish(chars_.size());
    }

    float Width(size_t begin, size_t end) const {
        float w = 0;
        for (size_t k = begin; k < end; ++k)
            w += advances_[k];
        return w;
    }

private:
    // Leaves start_ to the caller. Resetting breakAt_ to 0 means "no break yet", because a break
    // counts only when it lies beyond start_.
    void Finish(size_t end) {
        size_t trimmed = end;
        while (trimmed > start_ && IsSpace(chars_[trimmed - 1].codepoint))
            --trimmed;
        lines_.push_back({start_, trimmed});
        breakAt_ = 0;
    }

    const std::vector<ColoredChar>& chars_;
    const std::vector<float>& advances_;
    float maxWidth_;
    size_t start_ = 0;
    size_t breakAt_ = 0;
    std::vector<Line>& lines_;
};

// The working lists of a layout, kept from one to the next.
struct LayoutScratch {
    std::vector<ColoredChar> chars;
    std::vector<GlyphKey> keys;
    std::vector<float> advances;
    std::vector<Line> lines;
};

// A line wider than the area gets a start left of it: width 140 centred in 100 starts at -20, and
// right-aligned at -40.
float AlignedX(TextAnchor alignment, const Rect& area, float lineWidth) {
    switch (alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return area.x + (area.width - lineWidth) * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return area.xMax() - lineWidth;
        default:
            return area.x;
    }
}

// Gives the y of the block's upper edge. For an area from 0 to 100 and a block of 40, that is 100
// for upper, 70 for middle and 40 for lower.
float BlockTop(TextAnchor alignment, const Rect& area, float blockHeight) {
    switch (alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return area.center().y + blockHeight * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return area.y + blockHeight;
        default:
            return area.yMax();
    }
}

uint64_t layoutCount = 0;

}  // namespace

uint64_t TextLayoutCount() {
    return layoutCount;
}

TextLayout LayoutText(std::string_view text, const TextSettings& s, const Rect& unitArea) {
    TextLayout out;
    LayoutText(text, s, unitArea, out);
    return out;
}

void LayoutText(std::string_view text, const TextSettings& s, const Rect& unitArea,
                TextLayout& out) {
    // Counted before the checks below, so calls that produce nothing count too, as does each size
    // a best-fit search tries.
    ++layoutCount;
    // The layout may hold an earlier text, so all its results are reset before the early return.
    out.glyphs.clear();
    out.lineCount = 0;
    out.preferredSize = {0, 0};
    out.pixelSize = 0;
    out.overflows = false;
    if (!s.font || s.fontSize <= 0 || s.pixelsPerUnit <= 0)
        return;
    const float ppu = s.pixelsPerUnit;
    // Whole pixels, at least 1: size 14 at 1.25 pixels per unit is 17.5 and becomes 18.
    out.pixelSize = std::max(1, int(std::lround(float(s.fontSize) * ppu)));
    const float px = float(out.pixelSize);
    const Rect area{unitArea.x * ppu, unitArea.y * ppu, unitArea.width * ppu,
                    unitArea.height * ppu};

    thread_local LayoutScratch scratch;
    std::vector<ColoredChar>& chars = scratch.chars;
    ParseRichText(text, s.color, s.richText, chars);
    std::vector<GlyphKey>& keys = scratch.keys;
    keys.assign(chars.size(), GlyphKey{});
    std::vector<float>& advances = scratch.advances;
    advances.assign(chars.size(), 0.0f);
    for (size_t i = 0; i < chars.size(); ++i) {
        // Line-end characters keep the default key and zero advance assigned above.
        if (chars[i].codepoint == U'\n' || chars[i].codepoint == U'\r')
            continue;
        keys[i] = s.font->Lookup(chars[i].codepoint);
        advances[i] = s.font->Advance(keys[i], px);
        // Kerning needs both glyphs, so it is added to the previous advance once the next key is
        // known.
        if (i > 0)
            advances[i - 1] += s.font->Kerning(keys[i - 1], keys[i], px);
    }
    const bool wrap = s.horizontalOverflow == WrapMode::Wrap;
    std::vector<Line>& lines = scratch.lines;
    // No width exceeds infinity, so without wrapping only newlines end a line.
    LineBreaker breaker(chars, advances, wrap ? area.width : INFINITY, lines);
    breaker.Break();

    const FontMetrics metrics = s.font->Metrics(px);
    const float lineHeight = metrics.lineHeight * s.lineSpacing;
    size_t shown = lines.size();
    if (s.verticalOverflow == WrapMode::Wrap) {
        // The last line needs room for its glyphs, not a full line height. With line height 20,
        // glyph height 18 and area height 58, three lines fit (40 + 18). An area too low for one
        // line shows none.
        const float glyphHeight = metrics.ascent + metrics.descent;
        shown = 0;
        while (shown < lines.size() &&
               float(shown) * lineHeight + glyphHeight <= area.height + 0.5f) {
            ++shown;
        }
    }
    float widest = 0;
    // Measures dropped lines as well, so truncation does not shrink the preferred size.
    for (const Line& line : lines)
        widest = std::max(widest, breaker.Width(line.begin, line.end));
    out.preferredSize = Vector2(widest, float(lines.size()) * lineHeight) / ppu;
    out.lineCount = int(shown);
    out.overflows = shown < lines.size() || widest > area.width + 0.5f;

    // Aligns the block by the lines shown, not by those dropped.
    const float top = BlockTop(s.alignment, area, float(shown) * lineHeight);
    for (size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        float x = std::round(AlignedX(s.alignment, area, breaker.Width(line.begin, line.end)));
        const float baseline = std::round(top - metrics.ascent - float(l) * lineHeight);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (!IsSpace(chars[i].codepoint)) {
                // Each pen is rounded while x keeps its fraction, so errors do not add up:
                // advances of 7.4 give pens 0, 7, 15, 22.
                out.glyphs.push_back({keys[i], chars[i].codepoint,
                                      Vector2(std::round(x), baseline) / ppu, chars[i].color});
            }
            x += advances[i];
        }
    }
}

void AppendGlyphQuads(const TextLayout& layout, Font& font, float pixelsPerUnit, UiMesh& mesh) {
    mesh.texture = &font.atlas();
    for (const LaidGlyph& g : layout.glyphs) {
        const AtlasGlyph& placed = font.Rasterise(g.glyph, layout.pixelSize);
        // A glyph without pixels gets no quad.
        if (placed.texels.width <= 0)
            continue;
        const Rect& t = placed.texels;
        // The pen is already in layout units, but bearing and texel size are in pixels: at 2
        // pixels per unit, a 12-pixel glyph is 6 units wide.
        const Vector2 lo = g.pen + placed.bearing / pixelsPerUnit;
        const Vector2 hi = lo + t.size() / pixelsPerUnit;
        // Each corner pairs a position with the matching corner of the atlas rectangle, in texels
        // rather than 0 to 1.
        const UiVertex corners[4] = {{lo, t.min(), g.color},
                                     {{lo.x, hi.y}, {t.x, t.yMax()}, g.color},
                                     {hi, t.max(), g.color},
                                     {{hi.x, lo.y}, {t.xMax(), t.y}, g.color}};
        mesh.AddQuad(corners);
    }
}

}  // namespace engine
