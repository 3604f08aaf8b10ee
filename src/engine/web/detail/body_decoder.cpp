#include "engine/web/detail/body_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

namespace engine::detail {
namespace {

constexpr size_t kChunk = 64 * 1024;

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    std::string lower(text.substr(first, last - first + 1));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// A zlib stream starts with a header whose two bytes are a multiple of 31; servers that
// say "deflate" also send raw deflate data without it.
bool IsZlibHeader(unsigned char first, unsigned char second) {
    return (first & 0x0f) == Z_DEFLATED && (first * 256 + second) % 31 == 0;
}

}  // namespace

// One compressed stream: gzip (members may follow each other) or deflate (zlib or raw).
struct BodyDecoder::Layer {
    z_stream z{};
    bool gzip = false;
    bool open = false;
    bool received = false;
    bool ended = false;
    std::string head;  // the first bytes of a deflate stream, until its form is known

    ~Layer() {
        if (open)
            inflateEnd(&z);
    }
    bool Open(int windowBits) {
        open = inflateInit2(&z, windowBits) == Z_OK;
        return open;
    }
};

BodyDecoder::BodyDecoder(size_t maxBytes) : maxBytes_(maxBytes) {}

BodyDecoder::~BodyDecoder() = default;

bool BodyDecoder::Begin(std::string_view contentEncoding) {
    size_t start = 0;
    while (start <= contentEncoding.size()) {
        const size_t comma = std::min(contentEncoding.find(',', start), contentEncoding.size());
        const std::string coding = Trimmed(contentEncoding.substr(start, comma - start));
        start = comma + 1;
        if (coding.empty() || coding == "identity")
            continue;
        if (coding != "gzip" && coding != "x-gzip" && coding != "deflate") {
            return Fail("the answer's Content-Encoding '" + std::string(contentEncoding) +
                        "' cannot be decoded");
        }
        auto layer = std::make_unique<Layer>();
        layer->gzip = coding != "deflate";
        // gzip opens now; deflate once its first two bytes tell its form.
        if (layer->gzip && !layer->Open(15 + 16))
            return Fail("the decoder could not start");
        // The last coding applied is the first to undo.
        layers_.insert(layers_.begin(), std::move(layer));
    }
    return true;
}

bool BodyDecoder::Add(std::string_view bytes) {
    return error_.empty() && Feed(0, bytes);
}

bool BodyDecoder::Feed(size_t index, std::string_view bytes) {
    if (index == layers_.size())
        return Append(bytes);
    Layer& layer = *layers_[index];
    layer.received = layer.received || !bytes.empty();
    if (!layer.open) {
        layer.head.append(bytes);
        if (layer.head.size() < 2)
            return true;
        const bool zlib = IsZlibHeader(static_cast<unsigned char>(layer.head[0]),
                                       static_cast<unsigned char>(layer.head[1]));
        if (!layer.Open(zlib ? 15 : -15))
            return Fail("the decoder could not start");
        const std::string head = std::move(layer.head);
        return Feed(index, head);
    }
    z_stream& z = layer.z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    char out[kChunk];
    for (;;) {
        if (layer.ended) {
            if (z.avail_in == 0)
                return true;
            // Another gzip member may follow; anything after a deflate stream is garbage.
            if (!layer.gzip || inflateReset(&z) != Z_OK)
                return Fail("the compressed body has data after its end");
            layer.ended = false;
        }
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = sizeof out;
        const int rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            return Fail(std::string("the compressed body is corrupt (") +
                        (z.msg ? z.msg : "zlib error " + std::to_string(rc)) + ")");
        }
        if (!Feed(index + 1, std::string_view(out, sizeof out - z.avail_out)))
            return false;
        layer.ended = rc == Z_STREAM_END;
        // Room left in the output means inflate took all the input it was given.
        if (!layer.ended && z.avail_out != 0)
            return true;
    }
}

bool BodyDecoder::Append(std::string_view decoded) {
    if (decoded.size() > maxBytes_ - body_.size()) {
        isOverLimit_ = true;
        return Fail("the body is larger than the limit of " + std::to_string(maxBytes_) + " bytes");
    }
    body_.append(decoded);
    return true;
}

bool BodyDecoder::Finish() {
    if (!error_.empty())
        return false;
    for (const auto& layer : layers_) {
        if (layer->received && !layer->ended)
            return Fail("the compressed body ended before its stream did (truncated)");
    }
    return true;
}

bool BodyDecoder::Fail(std::string why) {
    if (error_.empty())
        error_ = std::move(why);
    body_.clear();
    body_.shrink_to_fit();
    return false;
}

}  // namespace engine::detail
