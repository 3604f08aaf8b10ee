// Writes RGBA8 pixels (rows top-down) to a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

// False (logged) when the file cannot be written or the pixels do not match the size. The
// image is written beside `path` and renamed into place: a failed write leaves no file.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::render
