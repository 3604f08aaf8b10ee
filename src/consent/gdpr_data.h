// The consent document: the dialog's texts by key, as the consent server sends them,
// {"data": [{"name": "main_text", "text": "..."}, ...]}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace consent {

struct GdprTextItem {
    std::string name;
    std::string text;
};

struct GdprData {
    std::vector<GdprTextItem> data;
};

void ReadJson(const nlohmann::json& object, GdprTextItem& item);
void ReadJson(const nlohmann::json& object, GdprData& document);

// Bodies larger than this are not read: a consent document is a few kilobytes.
inline constexpr size_t kMaxConsentBody = 1024 * 1024;

// The document in `body`, or nothing (with the reason in `error`) when the body is over
// kMaxConsentBody or not a JSON object. Missing or mistyped fields read as empty.
std::optional<GdprData> ReadGdprData(std::string_view body, std::string* error = nullptr);

// The text of the first item named exactly `name`, or nothing.
std::optional<std::string> FindText(const GdprData& document, std::string_view name);

// Pieces of `text` between line feeds: a carriage return stays at the end of its piece,
// and empty lines give empty pieces.
std::vector<std::string> SplitAtLineFeeds(std::string_view text);

}  // namespace consent
