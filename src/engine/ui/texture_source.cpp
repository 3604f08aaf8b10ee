/*
 * Gives each texture source, copies included, an id of its own; assignment keeps the id and moves
 * the version instead.
 */
#include "engine/ui/texture_source.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<uint64_t> nextTextureId{1};

}  // namespace

TextureSource::TextureSource() : textureId_(nextTextureId++) {}

TextureSource::TextureSource(const TextureSource& /*other*/) : textureId_(nextTextureId++) {}

TextureSource& TextureSource::operator=(const TextureSource& /*other*/) {
    ++version_;
    return *this;
}

}  // namespace engine
