/*
 * Turns the JSON body of a consent document into GdprData and looks texts up in it. ReadGdprData
 * tests the size before it parses, so an oversized body costs no parsing, and then passes the root
 * object to ReadJson.
 */
#include "consent/gdpr_data.h"

#include "engine/web/json_utility.h"

namespace consent {

void ReadJson(const nlohmann::json& object, GdprTextItem& item) {
    engine::JsonRead(object, "name", item.name);
    engine::JsonRead(object, "text", item.text);
}

void ReadJson(const nlohmann::json& object, GdprData& document) {
    engine::JsonRead(object, "data", document.data);
}

std::optional<GdprData> ReadGdprData(std::string_view body, std::string* error) {
    if (body.size() > kMaxConsentBody) {
        if (error)
            *error = "document of " + std::to_string(body.size()) + " bytes is too large";
        return std::nullopt;
    }
    std::string parseError;
    const std::optional<nlohmann::json> json = engine::ParseJson(body, &parseError);
    if (!json || !json->is_object()) {
        // Both failures meet here: a body of [] parses and is reported as not an object, while
        // broken JSON passes on the parser's message.
        if (error)
            *error = json ? "document is not a JSON object" : parseError;
        return std::nullopt;
    }
    GdprData document;
    ReadJson(*json, document);
    return document;
}

std::optional<std::string> FindText(const GdprData& document, std::string_view name) {
    for (const GdprTextItem& item : document.data) {
        if (item.name == name)
            return item.text;
    }
    return std::nullopt;
}

// The text "a\n\nb" gives "a", "" and "b"; a final line feed adds an empty piece, and empty text
// gives one empty piece.
std::vector<std::string> SplitAtLineFeeds(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

}  // namespace consent
