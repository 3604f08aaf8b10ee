// Every text the game shows, looked up by key in the text resource "Localization". The
// language is chosen from the device's system language when the table is first needed,
// and the table is kept for the rest of the process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/localization_table.h"
#include "engine/core/application.h"
#include "foundation/singleton_component.h"

namespace data {

class LanguageLocalizationManager
    : public foundation::SingletonComponent<LanguageLocalizationManager> {
public:
    static constexpr const char* kNotFound = "String not found!";

    int currentLanguage = 0;  // 0 English … 8 Russian: the table's field minus one
    // Key to the chosen language's text; absent until first use.
    std::optional<LocalizationMap> localization;

    // The text with "<<" and ">>" turned into a white colour span.
    std::string GetString(std::string_view key);
    // The text with every "XXX" (then every "YYY") replaced; no colour markup.
    std::string GetString(std::string_view key, std::string_view XXX);
    std::string GetString(std::string_view key, std::string_view XXX, std::string_view YYY);
    // The key has a text in the table.
    bool HasString(std::string_view key) { return Find(key) != nullptr; }
    int GetCurrentLanguage() const { return currentLanguage; }

    void LoadLocalization();

    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // The language index for the device's system language.
    static int LanguageIndex(engine::SystemLanguage language);

private:
    // The raw text, or null for a missing key.
    const std::string* Find(std::string_view key);
};

}  // namespace data
