// A picture for UI images: RGBA pixels loaded from a PNG under the assets folder, or made
// in code (a plain colour). Sprites are assets: loaded ones stay registered with Resources
// under their name for the rest of the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/ui/texture_source.h"

namespace engine {

class Sprite : public Object, public TextureSource {
public:
    // `pixels` is RGBA8, rows from the bottom up; its size must be width × height × 4.
    Sprite(std::string spriteName, int width, int height, std::vector<uint8_t> pixels);

    // "Resources/<name>.png" under the assets folder, or `name` as a path relative to the
    // assets folder. Loaded once and shared; null (logged) when missing or unreadable.
    static Sprite* Load(std::string_view name);
    // A width × height sprite of one colour, registered under `name`.
    static Sprite& Create(std::string name, int width, int height, Color color);
    // The shared 4 × 4 white texture plain images draw with.
    static const TextureSource& WhiteTexture();

    int width() const { return width_; }
    int height() const { return height_; }
    // The texels the sprite covers (all of them).
    Rect textureRect() const { return {0, 0, float(width_), float(height_)}; }
    Color GetPixel(int x, int y) const;
    // Replaces every pixel (same size rule as the constructor; a wrong size is logged and
    // ignored) and lets the renderer upload them again.
    void SetPixels(std::vector<uint8_t> pixels);

    // Pixels kept unstretched at each edge when a sliced image draws the sprite: left,
    // bottom, right, top.
    Vector4 border{0, 0, 0, 0};

    int textureWidth() const override { return width_; }
    int textureHeight() const override { return height_; }
    TexelFormat texelFormat() const override { return TexelFormat::Rgba8; }
    const std::vector<uint8_t>& texels() const override { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
