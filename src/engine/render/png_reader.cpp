/*
 * Decodes a PNG through stb_image and copies the pixels into the caller's vector, leaving `image`
 * untouched on failure.
 */
#include "engine/render/png_reader.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace engine::render {

bool ReadPng(const std::string& path, PngImage& image, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA output whatever the file holds; `channels` receives the file's own
    // count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = stbi_failure_reason();
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(data, data + size_t(width) * size_t(height) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine::render
