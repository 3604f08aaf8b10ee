/*
 * Validates or converts raw bytes so that successful results hold well-formed UTF-8. DecodeText
 * looks for a byte-order mark, strips it and picks a decoder. Failures carry a message instead of
 * text, and the offsets in it count from the start of the original input, mark included.
 */
#include "data/text_decoding.h"

#include <cstdint>

namespace data {
namespace {

std::string ByteOffset(size_t offset) {
    return " at byte " + std::to_string(offset);
}

// Length of the well-formed UTF-8 sequence at `i`, or 0 (overlong forms, surrogates and
// code points above U+10FFFF are not well formed).
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would encode a value under U+0800, which belongs in two
        // bytes. After ED, one above 9F would encode a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same idea for four bytes: F0 needs at least 90 to reach U+10000, and F4 at most 8F
        // to stay within U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Must precede the reads below, which would otherwise run past the end of a truncated
    // sequence.
    if (i + length > s.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

DecodedText DecodeUtf8(std::string_view bytes, size_t skipped) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0)
            return {false, {}, "invalid UTF-8" + ByteOffset(skipped + i)};
        i += length;
    }
    return {true, std::string(bytes), {}};
}

DecodedText DecodeUtf16LittleEndian(std::string_view bytes, size_t skipped) {
    if (bytes.size() % 2 != 0)
        return {false, {}, "UTF-16 text with an odd number of bytes"};
    const auto unit = [&](size_t i) {
        return uint32_t(uint8_t(bytes[i])) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
    };
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return {false, {}, "unpaired UTF-16 surrogate" + ByteOffset(skipped + i)};
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // Zero stands for a missing second unit and fails the range test, so text ending in a
            // high surrogate is reported.
            const uint32_t next = i + 3 < bytes.size() ? unit(i + 2) : 0;
            if (next < 0xDC00 || next > 0xDFFF) {
                return {false, {}, "unpaired UTF-16 surrogate" + ByteOffset(skipped + i)};
            }
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step then skips
            // the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, cp);
    }
    return {true, std::move(out), {}};
}

}  // namespace

// U+20AC becomes E2 82 AC: the top four bits go in the lead byte, then six bits in each following
// byte. The value is not checked, so callers pass a valid code point.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

DecodedText DecodeText(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return DecodeUtf8(bytes.substr(3), 3);
    }
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
        return DecodeUtf16LittleEndian(bytes.substr(2), 2);
    }
    return DecodeUtf8(bytes, 0);
}

}  // namespace data
