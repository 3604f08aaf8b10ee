/*
 * Cuts compound table cells into fields and reads single fields as numbers; parsing itself is left
 * to the data layer, and ParseIntField adds a logged fallback to 0.
 */
#include "game/text_fields.h"

#include "data/number_text.h"
#include "engine/core/log.h"

namespace game {

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> fields;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        // On the last field `at` is npos, which substr reads as "to the end": "0#0#2" gives "0",
        // "0", "2", and "1#" gives "1" and "".
        fields.emplace_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos)
            return fields;
        from = at + 1;
    }
}

std::optional<int> TryParseInt(std::string_view text) {
    return data::ParseTableInt(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return data::ParseTableFloat(text);
}

int ParseIntField(std::string_view text, std::string_view what) {
    if (auto value = TryParseInt(text))
        return *value;
    engine::Log::Warning("'" + std::string(text) + "' in the " + std::string(what) +
                         " field is not a whole number; read as 0");
    return 0;
}

}  // namespace game
