/*
 * Pairs a named texture object with a sprite of the same name that holds its pixels; the size is
 * read from the sprite, and is 0 once that is gone.
 */
#include "engine/render/render_texture.h"

#include <memory>

#include "engine/core/resources.h"

namespace engine {

RenderTexture& RenderTexture::Create(std::string name, int width, int height, Color initial) {
    Sprite& sprite = Sprite::Create(name, width, height, initial);
    auto texture = std::make_unique<RenderTexture>(name, sprite);
    return Resources::Add(std::move(name), std::move(texture));
}

RenderTexture::RenderTexture(std::string textureName, Sprite& sprite)
    : Object(std::move(textureName)), sprite_(sprite) {}

int RenderTexture::width() const {
    const Sprite* s = sprite();
    return s ? s->width() : 0;
}

int RenderTexture::height() const {
    const Sprite* s = sprite();
    return s ? s->height() : 0;
}

void RenderTexture::Store(std::vector<uint8_t> pixels) {
    // Cleared even when no pixels arrive, so a failed draw is not repeated until someone calls
    // Request again.
    requested_ = false;
    Sprite* s = sprite();
    if (s && !pixels.empty())
        s->SetPixels(std::move(pixels));
}

}  // namespace engine
