// The body of an answer as it arrives: decoded from gzip or deflate when the server says
// so (stacked codings too), held to a size limit, and checked to end where its compressed
// streams end (a truncated or corrupt stream is an error, never a short body).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

class BodyDecoder {
public:
    explicit BodyDecoder(size_t maxBytes);
    ~BodyDecoder();
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;

    // Picks the decoding from the answer's Content-Encoding, a list in the order the
    // server applied them ("", "identity", "gzip", "x-gzip", "deflate"); false for another.
    // Before the first Add.
    bool Begin(std::string_view contentEncoding);
    // False once the body is broken or too large; error() says why.
    bool Add(std::string_view bytes);
    // False when a compressed stream has not ended (an empty body is fine).
    bool Finish();

    std::string& body() { return body_; }
    const std::string& error() const { return error_; }
    // The body grew past the limit (error() says so too).
    bool isOverLimit() const { return isOverLimit_; }

private:
    struct Layer;
    // Feeds `bytes` to layer `index` (counting from the outermost); past the last, to the body.
    bool Feed(size_t index, std::string_view bytes);
    bool Append(std::string_view decoded);
    bool Fail(std::string why);

    const size_t maxBytes_;
    std::vector<std::unique_ptr<Layer>> layers_;  // outermost first
    std::string body_;
    std::string error_;
    bool isOverLimit_ = false;
};

}  // namespace engine::detail
