// A TrueType font family in one style, drawn with stb_truetype: its own file first, then
// the CJK fallbacks for characters it lacks. Glyphs are rasterised on first use into the
// font's single atlas. Fonts live for the whole process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"

namespace engine {

class FontFace;

// A glyph of one of the font's faces (0 is the family's own file).
struct GlyphKey {
    int face = 0;
    int glyph = 0;
    bool operator==(const GlyphKey&) const = default;
};

struct FontMetrics {
    float ascent = 0;   // above the baseline, pixels
    float descent = 0;  // below the baseline, positive pixels
    float lineHeight = 0;
};

// Where a rasterised glyph sits in the atlas and relative to the pen on the baseline.
struct AtlasGlyph {
    Rect texels;            // empty for blank glyphs (spaces)
    Vector2 bearing{0, 0};  // lower-left corner of the bitmap from the pen, pixels, y up
};

class Font {
public:
    // The built-in font: what "Arial" (the usual built-in name) and an empty name mean.
    static constexpr const char* kDefaultFamily = "DejaVuSans";

    // The family ("DejaVuSans", or a file name "DejaVuSans.ttf") in `style`, falling back
    // to its regular file when the styled one is missing. Null when the family has no
    // file; logged once per family and style.
    static Font* Get(std::string_view family, FontStyle style = FontStyle::Normal);
    // Fallback file names tried, in order, for characters a family lacks.
    static const std::vector<std::string>& FallbackFiles();
    // Under the assets folder: the bold CJK face bold texts try before those
    // (tools/subset_cjk_font.py cuts it to the shipped texts' characters).
    static constexpr const char* kShippedBoldCjk = "fonts/SpindropCJK-Bold.otf";

    ~Font();

    const std::string& path() const { return path_; }
    // The face that has `codepoint`, or the family's own missing-glyph box.
    GlyphKey Lookup(char32_t codepoint) const;
    FontMetrics Metrics(float pixelSize) const;
    float Advance(GlyphKey glyph, float pixelSize) const;
    float Kerning(GlyphKey left, GlyphKey right, float pixelSize) const;
    const AtlasGlyph& Rasterise(GlyphKey glyph, int pixelSize);
    const GlyphAtlas& atlas() const { return atlas_; }

private:
    Font(std::string path, std::vector<std::shared_ptr<FontFace>> faces);

    std::string path_;
    std::vector<std::shared_ptr<FontFace>> faces_;
    GlyphAtlas atlas_;
    std::map<std::tuple<int, int, int>, AtlasGlyph> glyphs_;
};

}  // namespace engine
