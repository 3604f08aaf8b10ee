// Pixels the UI renderer can upload as a texture: sprites and glyph atlases. The renderer
// keys its GPU copies by `textureId` (never reused) and re-uploads when `version` moves.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class TexelFormat { Rgba8, Alpha8 };

class TextureSource {
public:
    TextureSource();
    virtual ~TextureSource() = default;
    TextureSource(const TextureSource& other);
    TextureSource& operator=(const TextureSource& other);

    virtual int textureWidth() const = 0;
    virtual int textureHeight() const = 0;
    virtual TexelFormat texelFormat() const = 0;
    // Rows from the bottom up, tightly packed.
    virtual const std::vector<uint8_t>& texels() const = 0;

    uint64_t textureId() const { return textureId_; }
    uint64_t version() const { return version_; }

protected:
    void MarkTexelsChanged() { ++version_; }

private:
    uint64_t textureId_;
    uint64_t version_ = 1;
};

}  // namespace engine
