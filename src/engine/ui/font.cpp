/*
 * Finds font files by family and style and turns them into glyph lookups, metrics and atlas
 * bitmaps through stb_truetype. Font::Get puts fallback faces behind the family's own and keeps
 * one Font per family and style. Lookup maps a codepoint to a GlyphKey, a face index with a glyph
 * index inside that face, which Advance, Kerning and Rasterise then take; a key therefore has
 * meaning only for the Font that made it.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <fstream>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/font_files.h"

namespace engine {

// One font file in memory.
class FontFace {
public:
    // The map holds weak pointers, so a file is read once while some Font uses it, and Fonts of
    // several styles share the bytes. A failed open stores no face, so the next call reads the
    // file again.
    static std::shared_ptr<FontFace> Open(const std::string& path) {
        static std::map<std::string, std::weak_ptr<FontFace>> open;
        if (auto existing = open[path].lock())
            return existing;
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        auto face = std::make_shared<FontFace>();
        const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
        face->bytes.resize(size_t(std::max<std::streamoff>(size, 0)));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(face->bytes.data()), std::streamsize(face->bytes.size()));
        // A missing file or a short read leaves the stream failed, which gives -1 here and ends in
        // the error below. Index 0 takes the first font of a .ttc collection.
        const int offset = in && face->bytes.size() >= 12
                               ? stbtt_GetFontOffsetForIndex(face->bytes.data(), 0)
                               : -1;
        if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
            Log::Error("Font file " + path + " cannot be read");
            return nullptr;
        }
        open[path] = face;
        return face;
    }

    float Scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, pixelSize); }

    // stb_truetype does not copy the file: info points into these bytes, so they must not be
    // resized or freed after stbtt_InitFont.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

std::string StyledFileName(std::string_view family, FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return std::string(family) + "-Bold.ttf";
        case FontStyle::Italic:
            return std::string(family) + "-Oblique.ttf";
        case FontStyle::BoldAndItalic:
            return std::string(family) + "-BoldOblique.ttf";
        case FontStyle::Normal:
            break;
    }
    return std::string(family) + ".ttf";
}

// Tries the styled .ttf, the plain .ttf, then .otf and .ttc under the bare family name. For "Foo"
// in bold that is Foo-Bold.ttf, Foo.ttf, Foo.otf, Foo.ttc, so a family lacking a styled file is
// drawn with its regular one. Empty when none is found.
std::string FindFamilyFile(std::string_view family, FontStyle style) {
    std::string path = font_files::Find(StyledFileName(family, style));
    if (path.empty() && style != FontStyle::Normal) {
        path = font_files::Find(StyledFileName(family, FontStyle::Normal));
    }
    for (const char* ext : {".otf", ".ttc"}) {
        if (path.empty())
            path = font_files::Find(std::string(family) + ext);
    }
    return path;
}

// "Arial.ttf" and "Arial" name the same family; the built-in font's names (what UI built
// in code asks for) stand for the default family.
std::string_view FamilyName(std::string_view requested) {
    for (std::string_view ext : {".ttf", ".otf", ".ttc"}) {
        if (requested.ends_with(ext))
            requested.remove_suffix(ext.size());
    }
    if (requested.empty() || requested == "Arial" || requested == "LegacyRuntime")
        return Font::kDefaultFamily;
    return requested;
}

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

// Bold texts take the game's own bold CJK face first: the system's CJK fonts are thin.
std::vector<std::shared_ptr<FontFace>> FallbackFaces(FontStyle style) {
    std::vector<std::shared_ptr<FontFace>> faces;
    if (IsBold(style)) {
        const std::string shipped = Resources::AssetPath(Font::kShippedBoldCjk);
        if (auto face = shipped.empty() ? nullptr : FontFace::Open(shipped))
            faces.push_back(std::move(face));
    }
    for (const std::string& file : Font::FallbackFiles()) {
        const std::string path = font_files::Find(file);
        if (path.empty())
            continue;
        if (auto face = FontFace::Open(path))
            faces.push_back(std::move(face));
    }
    return faces;
}

}  // namespace

const std::vector<std::string>& Font::FallbackFiles() {
    static const std::vector<std::string> files = {
        "wqy-microhei.ttc",          "wqy-zenhei.ttc",        "NotoSansCJK-Regular.ttc",
        "DroidSansFallbackFull.ttf", "DroidSansFallback.ttf",
    };
    return files;
}

Font* Font::Get(std::string_view requested, FontStyle style) {
    const std::string_view family = FamilyName(requested);
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
    // Texts ask for their font every frame, nearly always the same one: the last answer
    // first (fonts are never dropped, so it stays valid).
    static std::pair<std::string, int> lastKey;
    static Font* lastFont = nullptr;
    if (lastFont && lastKey.second == int(style) && lastKey.first == family)
        return lastFont;
    auto key = std::make_pair(std::string(family), int(style));
    if (auto it = fonts.find(key); it != fonts.end()) {
        lastKey = std::move(key);
        lastFont = it->second.get();
        return lastFont;
    }
    std::unique_ptr<Font> font;
    const std::string path = FindFamilyFile(family, style);
    std::shared_ptr<FontFace> own = path.empty() ? nullptr : FontFace::Open(path);
    if (own) {
        // The family's own face has to be index 0: Metrics reads faces_[0] and Lookup falls back
        // to it.
        std::vector<std::shared_ptr<FontFace>> faces{own};
        for (auto& fallback : FallbackFaces(style)) {
            // Open hands out one object per path, so comparing pointers keeps a family that is
            // itself a fallback from being listed twice.
            if (fallback != own)
                faces.push_back(std::move(fallback));
        }
        font.reset(new Font(path, std::move(faces)));
    } else {
        Log::Error("Font '" + std::string(family) +
                   "' not found in the font folders; its text is not drawn");
    }
    // A null is stored too: a family that cannot be opened is searched for and logged once per
    // style, and later calls return null from the map.
    return fonts.emplace(key, std::move(font)).first->second.get();
}

Font::Font(std::string path, std::vector<std::shared_ptr<FontFace>> faces)
    : path_(std::move(path)), faces_(std::move(faces)) {}

Font::~Font() = default;

// stb_truetype returns glyph 0 for a character the font lacks, so the first face with a nonzero
// index wins. A character missing from faces 0 and 1 but present in 2 gives {2, index}; one found
// nowhere gives {0, 0}, the own face's missing-glyph shape.
GlyphKey Font::Lookup(char32_t codepoint) const {
    for (size_t i = 0; i < faces_.size(); ++i) {
        const int glyph = stbtt_FindGlyphIndex(&faces_[i]->info, int(codepoint));
        if (glyph != 0)
            return {int(i), glyph};
    }
    return {0, 0};
}

// Fallback glyphs do not change the line height. Descent is negative in font units and is returned
// positive: ascent 1900, descent -500 and gap 0 at scale 1/100 give 19, 5 and 24.
FontMetrics Font::Metrics(float pixelSize) const {
    const FontFace& face = *faces_[0];
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    const float scale = face.Scale(pixelSize);
    return {ascent * scale, -descent * scale, (ascent - descent + gap) * scale};
}

float Font::Advance(GlyphKey glyph, float pixelSize) const {
    const FontFace& face = *faces_[size_t(glyph.face)];
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&face.info, glyph.glyph, &advance, &bearing);
    return advance * face.Scale(pixelSize);
}

float Font::Kerning(GlyphKey left, GlyphKey right, float pixelSize) const {
    // Glyph indices belong to one face, so a pair from two faces has no kerning entry to look up.
    if (left.face != right.face)
        return 0;
    const FontFace& face = *faces_[size_t(left.face)];
    return stbtt_GetGlyphKernAdvance(&face.info, left.glyph, right.glyph) * face.Scale(pixelSize);
}

// Draws a glyph at a whole pixel size once and keeps the result. The bitmap box has y running
// down, so -y1 is its bottom edge measured upwards: y0 -12 and y1 3 give a bearing y of -3, three
// pixels below the baseline.
const AtlasGlyph& Font::Rasterise(GlyphKey glyph, int pixelSize) {
    const auto key = std::make_tuple(glyph.face, glyph.glyph, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;
    const FontFace& face = *faces_[size_t(glyph.face)];
    const float scale = face.Scale(float(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face.info, glyph.glyph, scale, scale, &x0, &y0, &x1, &y1);
    AtlasGlyph placed;
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width > 0 && height > 0) {
        std::vector<uint8_t> bitmap(size_t(width) * size_t(height));
        stbtt_MakeGlyphBitmap(&face.info, bitmap.data(), width, height, width, scale, scale,
                              glyph.glyph);
        placed.texels = atlas_.Place(bitmap.data(), width, height);
        // A glyph that found no room is cached as well, so the warning comes once per glyph and
        // size and placing it is not tried again.
        if (placed.texels.width == 0)
            Log::Warning("Glyph atlas of " + path_ + " is full");
        // stb measures y downwards from the baseline to the bitmap's top row.
        placed.bearing = {float(x0), float(-y1)};
    }
    return glyphs_.emplace(key, placed).first->second;
}

}  // namespace engine
