#include "game/localized.h"

#include "data/language_localization_manager.h"

namespace game {

std::string Localized(std::string_view key) {
    auto* texts = data::LanguageLocalizationManager::instance();
    return texts ? texts->GetString(key) : std::string(key);
}

std::string Localized(std::string_view key, std::string_view XXX) {
    auto* texts = data::LanguageLocalizationManager::instance();
    return texts ? texts->GetString(key, XXX) : std::string(key);
}

}  // namespace game
