/*
 * Keeps an RGBA8 image in memory and loads shared ones from PNG files. Load caches by name for the
 * life of the process, so holders of one name share one object and see each other's edits.
 * Accepted edits raise version_, which tells the renderer to upload again.
 */
#include "engine/render/texture.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/png_reader.h"

namespace engine {
namespace {

// Clamps before scaling, since a value outside 0..1 would not fit the byte; 0.5 gives 127.5,
// rounded to 128.
uint8_t ToByte(float v) {
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f));
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> loaded;
    if (auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const std::string path = Resources::AssetPath("Resources/" + std::string(name) + ".png");
    // Failures are not cached: the next Load of the name looks again and logs again.
    if (path.empty()) {
        Log::Error("Texture '" + std::string(name) + "' not found in the assets");
        return nullptr;
    }
    render::PngImage image;
    std::string error;
    if (!render::ReadPng(path, image, error)) {
        Log::Error("Texture '" + std::string(name) + "' cannot be read: " + error);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    texture->name = std::string(name);
    texture->SetPixels(std::move(image.rgba));
    loaded.emplace(std::string(name), texture);
    return texture;
}

// A side below 1 becomes 1, and the image starts opaque white. pixels_ is sized from width_ and
// height_, which must stay declared before it.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(size_t(width_) * size_t(height_) * 4, 255) {}

void Texture2D::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) {
        Log::Error("Texture '" + name + "' needs " + std::to_string(pixels_.size()) +
                   " bytes of pixels, got " + std::to_string(rgba.size()));
        return;
    }
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // Rows are packed without padding: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 =
    // 36.
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
    ++version_;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
