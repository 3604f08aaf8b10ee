/*
 * Turns UTF-8 text with simple markup into a flat list of characters, each with its colour.
 * ParseRichText first decodes the bytes to code points, then walks them and hands each '<' to
 * ReadTag when markup is on. ReadTag reports how many characters to skip and pushes or pops the
 * colour stack, whose top colours the characters that follow. Malformed bytes become U+FFFD and
 * unknown tags stay visible as text, so neither stops the parse.
 */
#include <array>
#include <utility>

#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// Reads the sequence length from the leading bits of the first byte. Zero marks a byte that cannot
// start a character, such as a continuation byte (0x80 to 0xBF).
std::u32string::size_type Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

bool NamedColor(std::string_view name, Color& out) {
    static const std::array<std::pair<std::string_view, Color>, 9> names = {{
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Red()},
        {"green", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color::Yellow()},
        {"grey", Color::Grey()},
        {"gray", Color::Grey()},
        {"clear", Color::Clear()},
    }};
    for (const auto& [n, c] : names) {
        if (n == name) {
            out = c;
            return true;
        }
    }
    return false;
}

// A recognised tag at the start of `rest`: its length, and what it does to the colours.
size_t ReadTag(std::u32string_view rest, std::vector<Color>& colours) {
    // A result of 0 means "no tag": the caller then prints the '<' and goes on with the next
    // character, as in "a < b".
    const size_t close = rest.find(U'>');
    if (close == std::u32string_view::npos)
        return 0;
    std::string tag;
    for (char32_t c : rest.substr(1, close - 1)) {
        if (c > 0x7F)
            return 0;
        tag.push_back(char(c));
    }
    if (tag == "/color") {
        // The base colour at the bottom is never popped, so colours.back() stays valid; a surplus
        // closing tag is swallowed without effect.
        if (colours.size() > 1)
            colours.pop_back();
        return close + 1;
    }
    // Style and size tags are dropped from the text but change nothing else.
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size") {
        return close + 1;
    }
    if (tag.starts_with("size=") && tag.size() > 5)
        return close + 1;
    if (tag.starts_with("color=")) {
        std::string value = tag.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        Color c;
        if (Color::TryParseHtml(value, c) || NamedColor(value, c)) {
            colours.push_back(c);
            return close + 1;
        }
    }
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = Utf8Length(lead);
        bool valid = length > 0 && i + length <= text.size();
        // Masks off the length bits of the lead byte; each further byte adds six bits. For E2 82
        // AC the lead leaves 2, then 0x82, then 0x20AC, the euro sign.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Skips one byte only, so a good character right after a broken sequence is still decoded.
        // A text ending in E2 82 gives two replacement characters.
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
}

std::vector<ColoredChar> ParseRichText(std::string_view text, Color base, bool rich) {
    std::vector<ColoredChar> out;
    ParseRichText(text, base, rich, out);
    return out;
}

void ParseRichText(std::string_view text, Color base, bool rich, std::vector<ColoredChar>& out) {
    // Kept from call to call, so a text laid out again allocates nothing once warm.
    thread_local std::u32string chars;
    thread_local std::vector<Color> colours;
    DecodeUtf8(text, chars);
    out.clear();
    out.reserve(chars.size());
    // The stack outlives the call, so it is reset here; otherwise a colour left unclosed in one
    // text would leak into the next.
    colours.assign(1, base);
    for (size_t i = 0; i < chars.size();) {
        if (rich && chars[i] == U'<') {
            // "<color=red>A</color>" skips 11 characters, emits a red A and then skips the closing
            // tag, leaving one entry in `out`.
            if (const size_t taken = ReadTag(std::u32string_view(chars).substr(i), colours)) {
                i += taken;
                continue;
            }
        }
        out.push_back({chars[i], colours.back()});
        ++i;
    }
}

}  // namespace engine
