#include "game/localized.h"

#include "data/language_localization_manager.h"
#include "data/text_replace.h"

namespace game {

std::string Localized(std::string_view key) {
    auto* texts = data::LanguageLocalizationManager::instance();
    return texts ? texts->GetString(key) : std::string(key);
}

std::string LocalizedOrStored(std::string_view value) {
    auto* texts = data::LanguageLocalizationManager::instance();
    return texts && !value.empty() && texts->HasString(value) ? texts->GetString(value)
                                                              : std::string(value);
}

// The marked text with the value put in: a "<<XXX>>" number shows in its white span.
std::string Localized(std::string_view key, std::string_view XXX) {
    std::string text = Localized(key);
    data::ReplaceAll(text, "XXX", XXX);
    return text;
}

}  // namespace game
