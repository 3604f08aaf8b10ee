// Turns the bytes of a text table into UTF-8 text. Pure: no engine, no logging, so the
// parsers built on it can be fuzzed on their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace data {

struct DecodedText {
    bool ok = false;
    std::string text;   // UTF-8, without a byte-order mark
    std::string error;  // why the bytes are not text, when !ok
};

// A UTF-8 mark (EF BB BF) is dropped. A FE FF mark is followed by UTF-16 read
// little-endian, converted to UTF-8. Anything else must be valid UTF-8.
DecodedText DecodeText(std::string_view bytes);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, uint32_t cp);

}  // namespace data
