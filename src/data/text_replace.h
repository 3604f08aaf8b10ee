// Replacing every occurrence of a marker in a text.
#pragma once

#include <string>
#include <string_view>

namespace data {

// Scans left to right; replaced text is not scanned again.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace data
