/*
 * Checks the pixel buffer against the image size, then has stb_image_write encode it.
 */
#include "engine/render/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/log.h"

namespace engine::render {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widened to size_t before multiplying, so large sizes do not overflow int. A 2 x 3 image
    // needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        Log::Error("Cannot write " + path + ": the pixels do not match " + std::to_string(width) +
                   "x" + std::to_string(height));
        return false;
    }
    // The last argument is the row stride in bytes: rows are packed without padding.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Cannot write the image " + path);
        return false;
    }
    return true;
}

}  // namespace engine::render
