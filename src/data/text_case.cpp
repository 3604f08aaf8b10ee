/*
 * Upper-cases UTF-8 text one code point at a time. The main loop first copies a colour tag whole,
 * then decodes a character, maps it through fixed code point ranges and encodes it again. Bytes
 * that cannot be decoded here are copied singly, so they come out unchanged.
 */
#include "data/text_case.h"

#include <cstdint>

#include "data/text_decoding.h"

namespace data {
namespace {

uint32_t UpperCodePoint(uint32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c < 0x80)
        return c;
    // 0xF7 is the division sign, not a letter. 0xDF (sharp s) lies below the range and stays,
    // having no single Latin-1 capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x131)
        return 'I';
    // Capitals are even here, so clearing the low bit maps 0x101 to 0x100.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c & ~1u;
    // Here the capitals are odd: 0x13A becomes 0x139, while 0x139 stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 0) ? c - 1 : c;
    if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3C9))
        return c - 0x20;
    // Final sigma shares its capital with the ordinary sigma; subtracting 0x20 would give the
    // unassigned 0x3A2.
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 0x20;
    return c;
}

// Reads a two- or three-byte sequence at `i` (the only ones with letters to map); false
// for anything else, which is copied as it is.
bool ReadCodePoint(std::string_view s, size_t i, uint32_t& cp, size_t& length) {
    const auto byte = [&](size_t k) { return uint8_t(s[k]); };
    const auto continuation = [&](size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
    if ((byte(i) & 0xE0) == 0xC0 && continuation(i + 1)) {
        cp = ((byte(i) & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
        length = 2;
        return cp >= 0x80;
    }
    if ((byte(i) & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
        cp = ((byte(i) & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
        length = 3;
        return cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
    }
    return false;
}

// Length of the colour tag at `i`, or 0.
size_t ColorTagLength(std::string_view s, size_t i) {
    const std::string_view rest = s.substr(i);
    if (rest.starts_with("</color>"))
        return 8;
    if (!rest.starts_with("<color="))
        return 0;
    const size_t close = rest.find('>');
    // A tag without ">" counts as no tag, so its letters are upper-cased like other text.
    return close == std::string_view::npos ? 0 : close + 1;
}

}  // namespace

std::string ToUpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t tag = ColorTagLength(text, i)) {
            out += text.substr(i, tag);
            i += tag;
            continue;
        }
        uint32_t cp = uint8_t(text[i]);
        size_t length = 1;
        // Four-byte sequences also land here and pass through byte by byte.
        if (cp >= 0x80 && !ReadCodePoint(text, i, cp, length)) {
            out += text[i];
            ++i;
            continue;
        }
        AppendUtf8(out, UpperCodePoint(cp));
        i += length;
    }
    return out;
}

}  // namespace data
