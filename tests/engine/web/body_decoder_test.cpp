/*
 * Feeds plain, gzip and deflate bodies through BodyDecoder and checks either the whole decoded
 * text or a fragment of the error. The calls go in a fixed order: Begin with the Content-Encoding
 * value, Add for each piece, then Finish, and the first one to return false ends the sequence. One
 * table holds the cases, and its broken streams are all cut or altered from the same sample text.
 */
#include "engine/web/detail/body_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/test_server.h"

namespace {

using engine::detail::BodyDecoder;
using spindrop::test::Compress;

// Comes to 46,890 bytes, so it fits the 1 << 20 limit and takes 61 pieces of up to 777 bytes when
// fed uncompressed.
std::string Sample() {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "line " + std::to_string(i) + " of the sample\n";
    return text;
}

// Raw deflate: the zlib stream without its two-byte header and four-byte checksum.
std::string RawDeflate(const std::string& text) {
    const std::string zlib = Compress(text, false);
    // The count is 2 + 4 less than the size: a 100-byte stream keeps bytes 2 to 95.
    return zlib.substr(2, zlib.size() - 6);
}

struct DecodeCase {
    const char* name;
    const char* encoding;
    std::string bytes;
    size_t limit;
    const char* error;                         // a fragment of the error, or null for a whole body
    std::optional<std::string> expected = {};  // the body when it is not the sample text
};

TEST(BodyDecoder, DecodesWholeStreamsAndRefusesBrokenOnes) {
    const std::string text = Sample();
    const std::string gzip = Compress(text, true);
    // The flipped bits sit mid-stream, so header and trailer stay intact and the damage has to
    // show in the data or its checksum.
    std::string corrupt = gzip;
    corrupt[corrupt.size() / 2] ^= 0x55;
    corrupt[corrupt.size() / 2 + 1] ^= 0x55;
    // Stacked codings are listed in the order they were applied, so gzip, named last, comes off
    // first. The limit is inclusive: 46,890 bytes pass at 46,890 and fail at 46,889.
    const DecodeCase cases[] = {
        {"plain", "", text, 1 << 20, nullptr},
        {"identity", "identity", text, 1 << 20, nullptr},
        {"gzip", "gzip", gzip, 1 << 20, nullptr},
        {"x-gzip in capitals", " X-GZIP ", gzip, 1 << 20, nullptr},
        {"zlib deflate", "deflate", Compress(text, false), 1 << 20, nullptr},
        {"raw deflate", "deflate", RawDeflate(text), 1 << 20, nullptr},
        {"two gzip members", "gzip", gzip + gzip, 1 << 20, nullptr, text + text},
        {"stacked codings", "deflate, gzip", Compress(Compress(text, false), true), 1 << 20,
         nullptr},
        {"empty gzip body", "gzip", "", 1 << 20, nullptr, ""},
        {"plain at the limit", "", text, text.size(), nullptr},
        {"plain past the limit", "", text, text.size() - 1, "larger than the limit of"},
        {"decoded past the limit", "gzip", gzip, text.size() - 1, "larger than the limit"},
        {"truncated gzip", "gzip", gzip.substr(0, gzip.size() - 20), 1 << 20, "truncated"},
        {"gzip without its trailer", "gzip", gzip.substr(0, gzip.size() - 4), 1 << 20, "truncated"},
        {"truncated deflate", "deflate", Compress(text, false).substr(0, 100), 1 << 20,
         "truncated"},
        {"corrupt gzip", "gzip", corrupt, 1 << 20, "corrupt"},
        {"garbage after deflate", "deflate", Compress(text, false) + "xx", 1 << 20,
         "after its end"},
        {"unknown coding", "br", text, 1 << 20, "cannot be decoded"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        BodyDecoder decoder(c.limit);
        bool ok = decoder.Begin(c.encoding);
        // Fed in small pieces, as a network delivers them.
        for (size_t at = 0; ok && at < c.bytes.size(); at += 777)
            ok = decoder.Add(std::string_view(c.bytes).substr(at, 777));
        // An empty body never enters the loop, so Finish directly after Begin has to succeed.
        ok = ok && decoder.Finish();
        if (!c.error) {
            EXPECT_TRUE(ok) << decoder.error();
            EXPECT_EQ(decoder.body(), std::string(c.name) == "two gzip members"  ? text + text
                                      : std::string(c.name) == "empty gzip body" ? ""
                                                                                 : text);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(decoder.error().find(c.error), std::string::npos) << decoder.error();
            // A failure leaves no partial output, even when earlier pieces decoded well.
            EXPECT_TRUE(decoder.body().empty());
        }
    }
}

}  // namespace
