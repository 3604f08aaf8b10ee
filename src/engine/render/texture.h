// An RGBA8 image in memory; the renderer uploads it when first drawn and again after
// an edit (version()).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D : public Object {
public:
    Texture2D(int width, int height);

    // "Resources/<name>.png" under the assets folder, read once and shared; null (logged)
    // when missing or unreadable.
    static std::shared_ptr<Texture2D> Load(std::string_view name);

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Rows run from the top of the image down, 4 bytes a pixel.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixels(std::vector<uint8_t> rgba);
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    uint64_t version() const { return version_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
