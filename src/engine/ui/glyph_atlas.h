// One texture of rasterised glyphs: rows of glyphs packed left to right, growing taller
// (keeping every placed glyph where it is) when a new row does not fit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/texture_source.h"

namespace engine {

class GlyphAtlas final : public TextureSource {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;

    // Copies a coverage bitmap (rows from the top down) into free space; the texel rectangle
    // it now occupies, or an empty rectangle (width 0) when the atlas is full.
    Rect Place(const uint8_t* topDownRows, int width, int height);

    int textureWidth() const override { return kWidth; }
    int textureHeight() const override { return height_; }
    TexelFormat texelFormat() const override { return TexelFormat::Alpha8; }
    const std::vector<uint8_t>& texels() const override { return texels_; }

private:
    static constexpr int kPadding = 1;

    int height_ = 256;
    int rowY_ = kPadding;  // bottom of the row being filled
    int rowHeight_ = 0;
    int cursorX_ = kPadding;
    std::vector<uint8_t> texels_ = std::vector<uint8_t>(size_t(kWidth) * 256, 0);
};

}  // namespace engine
