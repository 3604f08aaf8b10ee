/*
 * Packs glyph bitmaps into one byte-per-texel buffer, using a cursor that moves right along the
 * current row and then up to the next. Place tries the current row, starts a new one if the width
 * runs out, and doubles the height if the row doesn't fit.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>

namespace engine {

Rect GlyphAtlas::Place(const uint8_t* topDownRows, int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    if (width + 2 * kPadding > kWidth)
        return {};
    if (cursorX_ + width + kPadding > kWidth) {
        rowY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
        cursorX_ = kPadding;
    }
    while (rowY_ + height + kPadding > height_) {
        if (height_ * 2 > kMaxHeight)
            return {};
        height_ *= 2;
        // The width never changes, so enlarging the buffer keeps each old texel at the same x and
        // y.
        texels_.resize(size_t(kWidth) * size_t(height_), 0);
    }
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = topDownRows + size_t(row) * size_t(width);
        // Source rows run down while texel rows run up: with height 3, source row 0 lands at rowY_
        // + 2.
        const size_t y = size_t(rowY_ + height - 1 - row);
        std::copy_n(src, width, texels_.begin() + long(y * kWidth + size_t(cursorX_)));
    }
    const Rect placed{float(cursorX_), float(rowY_), float(width), float(height)};
    cursorX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    MarkTexelsChanged();
    return placed;
}

}  // namespace engine
