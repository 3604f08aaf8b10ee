/*
 * Converts between bytes and Base64 text in 24-bit groups: three bytes on one side, four 6-bit
 * symbols on the other. A 256-entry table built at compile time gives a character its value or a
 * negative mark. Decoding first filters the text and checks length and padding, so its second loop
 * meets only complete groups.
 */
#include "foundation/base64.h"

#include <array>
#include <cstdint>

#include "foundation/format_exception.h"

namespace foundation {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The marks are negative so that they cannot collide with the symbol values 0 to 63.
constexpr int kPadding = -2;
constexpr int kSkip = -3;
constexpr int kInvalid = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(kInvalid);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[uint8_t(kAlphabet[i])] = int(i);
    table[uint8_t('=')] = kPadding;
    for (char c : {' ', '\t', '\r', '\n'})
        table[uint8_t(c)] = kSkip;
    return table;
}

constexpr std::array<int, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        // Missing bytes stay zero in the group: "M" (0x4D) gives 0x4D0000, so the symbols are 19
        // and 16, "TQ", followed by "==".
        uint32_t group = uint32_t(uint8_t(bytes[i])) << 16;
        if (n > 1)
            group |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (n > 2)
            group |= uint32_t(uint8_t(bytes[i + 2]));
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        const int v = kDecode[uint8_t(c)];
        if (v == kInvalid)
            throw FormatException("not a Base64 text: invalid character");
        if (v != kSkip)
            symbols += c;
    }
    if (symbols.size() % 4 != 0)
        throw FormatException("not a Base64 text: bad length");
    const size_t padding = symbols.ends_with("==") ? 2 : symbols.ends_with('=') ? 1 : 0;
    // Without any "=", find returns npos, which is never below the size, so unpadded and empty
    // texts pass.
    if (symbols.find('=') < symbols.size() - padding) {
        throw FormatException("not a Base64 text: misplaced padding");
    }
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    for (size_t i = 0; i < symbols.size(); i += 4) {
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            const int v = kDecode[uint8_t(symbols[i + j])];
            group = (group << 6) | uint32_t(v == kPadding ? 0 : v);
        }
        out += char((group >> 16) & 0xFF);
        out += char((group >> 8) & 0xFF);
        out += char(group & 0xFF);
    }
    // Padding was decoded as zero bits: "TQ==" yields 4D 00 00, and the last two bytes are cut
    // here.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace foundation
