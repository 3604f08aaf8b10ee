#include "engine/web/json_utility.h"

namespace engine {
namespace {

// Thrown from the parser's callback: nlohmann has no other way to stop a parse midway.
struct TooDeep {};

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // `depth` counts the containers around the one that opens here.
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(text, limitDepth);
    } catch (const TooDeep&) {
        if (error)
            *error =
                "the document is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
    }
    return std::nullopt;
}

}  // namespace engine
