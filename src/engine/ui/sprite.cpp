/*
 * Provides images as RGBA bytes, four per pixel, either read from PNG files, filled with one
 * colour or handed in by the caller. Load looks among the registered resources first, then reads
 * the file, flips its rows and registers the result; Create registers its sprite in the same way.
 * The constructor and SetPixels both hold the buffer to width * height * 4 bytes, and GetPixel
 * indexes it on the strength of that.
 */
#include "engine/ui/sprite.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/png_reader.h"

namespace engine {
namespace {

// Reverses the row order, from top row first to bottom row first. With a height of 3, output row 0
// is input row 2.
std::vector<uint8_t> FlipRows(const uint8_t* topDown, int width, int height) {
    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> out(row * size_t(height));
    for (int y = 0; y < height; ++y) {
        std::copy_n(topDown + row * size_t(height - 1 - y), row, out.begin() + row * size_t(y));
    }
    return out;
}

std::unique_ptr<Sprite> ReadPng(const std::string& name, const std::string& path) {
    render::PngImage image;
    std::string error;
    if (!render::ReadPng(path, image, error)) {
        Log::Error("Sprite '" + name + "' cannot be read: " + error);
        return nullptr;
    }
    return std::make_unique<Sprite>(name, image.width, image.height,
                                    FlipRows(image.rgba.data(), image.width, image.height));
}

class WhiteTexels final : public TextureSource {
public:
    int textureWidth() const override { return 4; }
    int textureHeight() const override { return 4; }
    TexelFormat texelFormat() const override { return TexelFormat::Rgba8; }
    const std::vector<uint8_t>& texels() const override { return texels_; }

private:
    std::vector<uint8_t> texels_ = std::vector<uint8_t>(4 * 4 * 4, 255);
};

// Adding 0.5 rounds to the nearest step instead of down: 0.784 becomes 200, not 199. Clamping
// first keeps the result within a byte.
uint8_t Channel(float v) {
    return uint8_t(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

Sprite::Sprite(std::string spriteName, int width, int height, std::vector<uint8_t> pixels)
    : Object(std::move(spriteName)), width_(width), height_(height), pixels_(std::move(pixels)) {
    // The sign tests come first, since a negative size cast to size_t would turn into a huge
    // number. A mismatch yields a single transparent pixel, so width and height are at least 1
    // afterwards.
    if (width_ <= 0 || height_ <= 0 || pixels_.size() != size_t(width_) * size_t(height_) * 4) {
        Log::Error("Sprite '" + name + "' has a pixel buffer of the wrong size; made it blank");
        width_ = height_ = 1;
        pixels_.assign(4, 0);
    }
}

// Tries the name under Resources with a .png ending, then as an asset path of its own. A missing
// or unreadable file is logged and gives null; nothing is registered then, so a later call tries
// the file again.
Sprite* Sprite::Load(std::string_view name) {
    if (Sprite* loaded = Resources::Load<Sprite>(name))
        return loaded;
    std::string path = Resources::AssetPath("Resources/" + std::string(name) + ".png");
    if (path.empty())
        path = Resources::AssetPath(name);
    if (path.empty()) {
        Log::Error("Sprite '" + std::string(name) + "' not found in the assets");
        return nullptr;
    }
    auto sprite = ReadPng(std::string(name), path);
    if (!sprite)
        return nullptr;
    return &Resources::Add(std::string(name), std::move(sprite));
}

Sprite& Sprite::Create(std::string name, int width, int height, Color color) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t(width) * size_t(height) * 4);
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(),
                      {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)});
    }
    // The name is copied here because the next line still needs it and moves it away.
    auto sprite = std::make_unique<Sprite>(name, width, height, std::move(pixels));
    return Resources::Add(std::move(name), std::move(sprite));
}

const TextureSource& Sprite::WhiteTexture() {
    // Built on the first call and shared by later callers, so the returned reference stays valid
    // while the program runs.
    static const WhiteTexels white;
    return white;
}

// Coordinates outside the image read the nearest edge pixel. In a sprite 4 wide, pixel (1, 2)
// starts at byte (2 * 4 + 1) * 4 = 36.
Color Sprite::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// The dimensions cannot change here, so a buffer of another size is refused and the old pixels
// stay. The change is marked only after the new pixels are in place.
void Sprite::SetPixels(std::vector<uint8_t> pixels) {
    if (pixels.size() != size_t(width_) * size_t(height_) * 4) {
        Log::Error("Sprite '" + name + "': new pixels of the wrong size ignored");
        return;
    }
    pixels_ = std::move(pixels);
    MarkTexelsChanged();
}

}  // namespace engine
