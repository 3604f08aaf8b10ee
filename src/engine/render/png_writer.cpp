/*
 * Encodes pixels to PNG in memory, then puts the bytes on disk through a temporary file. WritePng
 * checks the size and has stb_image_write feed Append, so an encoding failure never touches the
 * disk. WriteFileAtomically then writes, closes and renames, passing back the reason for a failure
 * as text for WritePng to log.
 */
#include "engine/render/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <fcntl.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace engine::render {
namespace {

// The encoder may deliver its output in several pieces, so each call adds to the end.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

// Writes all of `bytes`, retrying short writes; errno tells why it stopped.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A zero return does not set errno, so a reason is supplied for the caller.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Writes a temporary file beside `path` and renames it into place, so a failed write never
// leaves a truncated image under the real name. Empty on success, else the reason.
std::string WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    bool ok = WriteAll(fd, bytes);
    // Saved at once, because close and unlink below can overwrite errno.
    int error = errno;
    // Some write errors surface only at close, so it must succeed before the rename; an earlier
    // write error keeps its own reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok)
        return {};
    ::unlink(temporary.c_str());
    return std::strerror(error);
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widening to size_t before multiplying avoids int overflow. A 2x2 image needs exactly 16
    // bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        Log::Error("Cannot write " + path + ": the pixels do not match " + std::to_string(width) +
                   "x" + std::to_string(height));
        return false;
    }
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Cannot write the image " + path + ": encoding failed");
        return false;
    }
    const std::string failure = WriteFileAtomically(path, png);
    if (!failure.empty()) {
        Log::Error("Cannot write the image " + path + ": " + failure);
        return false;
    }
    return true;
}

}  // namespace engine::render
