/*
 * Loads the localisation table once, on the first lookup, and answers key lookups from the
 * resulting map. LoadLocalization reads and decodes the text, picks the language, then parses that
 * one column. The GetString overloads go through Find and edit a copy of the text they get. A
 * failed load leaves an empty map, so lookups then give kNotFound.
 */
#include "data/language_localization_manager.h"

#include "data/data_log.h"
#include "data/localization_table.h"
#include "data/text_decoding.h"
#include "data/text_replace.h"
#include "engine/core/player_prefs.h"
#include "engine/core/resources.h"

namespace data {
namespace {

// A table broken throughout names its first bad lines, then counts the rest.
constexpr int kLoggedBadLines = 20;

// The resource's text, or "" (logged) when it is missing, empty or not text.
std::string LoadTableText() {
    const auto asset = engine::Resources::LoadText("Localization");
    if (!asset) {
        LogDataError("[Localization] text resource \"Localization\" not found");
        return {};
    }
    if (asset->text.empty()) {
        LogDataError("[Localization] text resource \"Localization\" is empty");
        return {};
    }
    DecodedText decoded = DecodeText(asset->text);
    if (!decoded.ok) {
        LogDataError("[Localization] load data error : " + decoded.error);
        return {};
    }
    // A member of a local is not moved implicitly on return; without std::move the whole table
    // text would be copied.
    return std::move(decoded.text);
}

}  // namespace

// The result selects a column: the parser reads field index + 1, because field 0 is the key.
// German gives 1 and so reads field 2.
int LanguageLocalizationManager::LanguageIndex(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::German:
            return 1;
        case SystemLanguage::Italian:
            return 2;
        case SystemLanguage::Spanish:
            return 3;
        case SystemLanguage::Portuguese:
            return 4;
        case SystemLanguage::Japanese:
            return 5;
        case SystemLanguage::ChineseSimplified:
            return 6;
        case SystemLanguage::French:
            return 7;
        case SystemLanguage::Russian:
            return 8;
        // English and every language without a column of its own use index 0.
        default:
            return 0;
    }
}

std::vector<std::string> LanguageLocalizationManager::SplitCsvLine(std::string_view line) {
    return SplitLocalizationFields(line);
}

void LanguageLocalizationManager::LoadLocalization() {
    const std::string text = LoadTableText();
    // Must come before parsing, since the map keeps the texts of this one language; changing
    // currentLanguage later does not change the map.
    currentLanguage = LanguageIndex(engine::Application::systemLanguage());
    engine::PlayerPrefs::SetInt("currentLanguage", currentLanguage);
    int skipped = 0;
    localization =
        ParseLocalizationTable(text, currentLanguage, [&skipped](int line, const std::string& why) {
            // Counts every bad line but names the first 20: with 25 bad lines, 20 are logged
            // singly and the summary below says 5 more.
            if (++skipped <= kLoggedBadLines) {
                LogDataError("[Localization] line " + std::to_string(line) + " skipped: " + why);
            }
        });
    if (skipped > kLoggedBadLines) {
        LogDataError("[Localization] " + std::to_string(skipped - kLoggedBadLines) +
                     " more bad lines skipped");
    }
}

// The pointer refers into the map, so it holds until LoadLocalization replaces the table.
const std::string* LanguageLocalizationManager::Find(std::string_view key) {
    // Tests whether a load has run, not whether it found entries: an empty table still counts as
    // loaded and is not read again for each missing key.
    if (!localization)
        LoadLocalization();
    // The map's transparent comparator lets find take the string_view without building a
    // std::string.
    const auto it = localization->find(key);
    return it == localization->end() ? nullptr : &it->second;
}

std::string LanguageLocalizationManager::GetString(std::string_view key) {
    const std::string* found = Find(key);
    if (!found)
        return kNotFound;
    // Copied because the replacements must not reach the stored text, which later lookups use
    // again.
    std::string text = *found;
    ReplaceAll(text, "<<", "<color=#ffffffff>");
    ReplaceAll(text, ">>", "</color>");
    return text;
}

std::string LanguageLocalizationManager::GetString(std::string_view key, std::string_view XXX) {
    const std::string* found = Find(key);
    if (!found)
        return kNotFound;
    std::string text = *found;
    ReplaceAll(text, "XXX", XXX);
    return text;
}

std::string LanguageLocalizationManager::GetString(std::string_view key, std::string_view XXX,
                                                   std::string_view YYY) {
    const std::string* found = Find(key);
    if (!found)
        return kNotFound;
    std::string text = *found;
    ReplaceAll(text, "XXX", XXX);
    // Runs on the result of the first replacement, so a "YYY" brought in by the value of XXX is
    // replaced as well.
    ReplaceAll(text, "YYY", YYY);
    return text;
}

}  // namespace data
