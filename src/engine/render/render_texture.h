// Pixels a camera draws into, shown by UI images through sprite(). A camera whose
// `targetTexture` is set leaves the screen alone and draws only when asked (Request), once,
// at the next rendered frame; the pixels are read back into the sprite. Headless nothing is
// drawn and the sprite keeps the colour it was made with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/sprite.h"

namespace engine {

class RenderTexture : public Object {
public:
    // Registered with Resources under `name` (as is its sprite) for the rest of the process.
    static RenderTexture& Create(std::string name, int width, int height, Color initial);
    RenderTexture(std::string textureName, Sprite& sprite);

    int width() const;
    int height() const;
    // Null only if the sprite was removed from Resources.
    Sprite* sprite() const { return sprite_.get(); }

    // Draws the cameras aimed at this texture at the next rendered frame.
    void Request() { requested_ = true; }
    bool requested() const { return requested_; }
    // The renderer hands over what was drawn (RGBA8 rows from the bottom up) and the
    // request ends; empty when nothing could be drawn, and the old pixels stay.
    void Store(std::vector<uint8_t> pixels);

private:
    Ref<Sprite> sprite_;
    bool requested_ = false;
};

}  // namespace engine
