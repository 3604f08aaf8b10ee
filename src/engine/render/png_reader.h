// Reads a PNG file into RGBA8 pixels (rows top-down), for sprites and textures alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4 bytes, the top row first
};

// False with `error` set when the file cannot be read or decoded.
bool ReadPng(const std::string& path, PngImage& image, std::string& error);

}  // namespace engine::render
