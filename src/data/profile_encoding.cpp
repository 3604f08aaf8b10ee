/*
 * Converts the saved profile's strings to values and back: number lists, owned skins, and launch,
 * timer and offer stamps. Each reader checks the shape first and, on bad text, returns a fallback
 * or nullopt with a logged warning. The stamp readers share a path: MatchesPattern proves the
 * layout, DigitsAt extracts the numbers by fixed position, and LocalTime rejects dates that do not
 * exist. A writer and its reader must therefore change together.
 */
#include "data/profile_encoding.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "data/csv_grid.h"
#include "data/data_log.h"
#include "data/number_text.h"

namespace data {

namespace {

// Digits at the 'd' places of `pattern`, the other characters as they stand.
bool MatchesPattern(std::string_view text, std::string_view pattern) {
    // Equal lengths keep the index below inside both strings.
    if (text.size() != pattern.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the cast.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

// Does no checking: the caller must have matched the pattern, so that the range exists and holds
// digits. "05" gives 0, then 0 * 10 + 5 = 5.
int DigitsAt(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

NumberList ProfileEncoding::ParseNumberList(std::string_view text, std::string_view key) {
    NumberList list;
    const std::vector<std::string_view> parts = SplitFields(text, ',');
    // Empty text splits into one empty part, so it lands here too, and the inner test keeps it out
    // of the log.
    if (parts.size() != size_t(kEntries)) {
        list.read = ListRead::Replaced;
        if (!text.empty()) {
            LogDataWarning("[Profile] " + std::string(key) + " has " +
                           std::to_string(parts.size()) + " entries, not 20: read as zeros");
        }
        // The values are still the zeros they were initialised with; no part of a list with a
        // wrong count is used, as its entries could be out of place.
        return list;
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        // A number too large for an int also comes back as nullopt and is treated like any other
        // bad entry, leaving its 0.
        if (const std::optional<int> value = ParseTableInt(parts[k])) {
            list.values[k] = *value;
            continue;
        }
        list.read = ListRead::EntriesRepaired;
        LogDataWarning("[Profile] " + std::string(key) + " entry " + std::to_string(k) + " \"" +
                       std::string(parts[k]) + "\" is not a number: read as 0");
    }
    return list;
}

std::string ProfileEncoding::FormatNumberList(const std::array<int, 20>& values) {
    std::string text;
    for (size_t k = 0; k < values.size(); ++k) {
        if (k > 0)
            text += ',';
        text += std::to_string(values[k]);
    }
    return text;
}

std::string ProfileEncoding::ZeroList() {
    // The empty braces value-initialise the array, so all twenty entries are 0.
    return FormatNumberList({});
}

OwnedSkins ProfileEncoding::ParseOwnedSkins(std::string_view text) {
    // Only a string too short to hold every skin is replaced: an odd character elsewhere
    // reads as not owned and the owned ones stay owned.
    if (text.size() >= size_t(kEntries))
        return {std::string(text), false};
    if (!text.empty()) {
        LogDataWarning("[Profile] strSkin \"" + std::string(text) +
                       "\" is shorter than 20 characters: the default stands in");
    }
    // The flag tells the caller that this is the default and not the saved text. Text longer than
    // 20 characters never gets here; it is kept whole above.
    return {std::string(kDefaultOwnedSkins), true};
}

bool ProfileEncoding::CheckListIndex(int index, std::string_view operation) {
    if (IsListIndex(index))
        return true;
    LogDataWarning(std::string(operation) + ": index " + std::to_string(index) +
                   " outside 0..19, ignored");
    return false;
}

// The numbers are unpadded because IsSameLaunchDay compares them as text with std::to_string
// results; a month written "05" would not equal "5".
std::string ProfileEncoding::LaunchStamp(const engine::DateTime& local) {
    return std::to_string(local.Year()) + '#' + std::to_string(local.Month()) + '#' +
           std::to_string(local.Day()) + '#' + std::to_string(local.Minute()) + '#' +
           std::to_string(local.Second());
}

bool ProfileEncoding::IsSameLaunchDay(std::string_view savedStamp, const engine::DateTime& local) {
    const std::vector<std::string_view> parts = SplitFields(savedStamp, '#');
    // The count is tested first, so the indexing after it stays in range. The minute and second
    // must be present but are not compared.
    return parts.size() > 4 && parts[0] == std::to_string(local.Year()) &&
           parts[1] == std::to_string(local.Month()) && parts[2] == std::to_string(local.Day());
}

std::string ProfileEncoding::TimerStamp(const engine::DateTime& local) {
    char text[48];
    // The padding and the three spaces give the 21 characters that ParseTimerStamp matches
    // position by position.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d   %02d:%02d:%02d", local.Year(), local.Month(),
                  local.Day(), local.Hour(), local.Minute(), local.Second());
    return text;
}

namespace {

// A local time from checked fields; nullopt for a date or time that does not exist.
std::optional<engine::DateTime> LocalTime(int year, int month, int day, int hour, int minute,
                                          int second) {
    // Day has just a lower bound here, since its upper limit depends on the month and year; the
    // check after construction covers it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour >= 24 || minute >= 60 ||
        second >= 60)
        return std::nullopt;
    // 30 February 2024 becomes 1 March, whose day 1 differs from 30, so it is refused.
    const engine::DateTime time(year, month, day, hour, minute, second,
                                engine::DateTimeKind::Local);
    // A day past the month's end rolls into the next month: not a date.
    if (time.Day() != day)
        return std::nullopt;
    return time;
}

}  // namespace

std::optional<engine::DateTime> ProfileEncoding::ParseTimerStamp(std::string_view text) {
    // Both forms mean that no time is set, which is normal and not worth a warning.
    if (text.empty() || text == kUnsetTimerStamp)
        return std::nullopt;
    // A text with the wrong layout and a well-formed but impossible time such as hour 24 both fall
    // through to the warning below.
    if (MatchesPattern(text, "dddd-dd-dd   dd:dd:dd")) {
        if (auto time =
                LocalTime(DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2),
                          DigitsAt(text, 13, 2), DigitsAt(text, 16, 2), DigitsAt(text, 19, 2)))
            return time;
    }
    LogDataWarning("[Profile] \"" + std::string(text) + "\" is not a time stamp");
    return std::nullopt;
}

// Month comes first here, unlike in the timer stamp: 3 May 2024 starts "05/03/2024".
std::string ProfileEncoding::OfferStamp(const engine::DateTime& local) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.Month(), local.Day(),
                  local.Year(), local.Hour(), local.Minute(), local.Second());
    return text;
}

std::optional<engine::DateTime> ProfileEncoding::ParseOfferStamp(std::string_view text) {
    // Only empty text counts as unset; "null", which the timer reader accepts silently, would be
    // logged here.
    if (text.empty())
        return std::nullopt;
    if (MatchesPattern(text, "dd/dd/dddd dd:dd:dd")) {
        // The offsets follow the pattern while the arguments go year, month, day: the year is at
        // 6, the month at 0 and the day at 3.
        if (auto time =
                LocalTime(DigitsAt(text, 6, 4), DigitsAt(text, 0, 2), DigitsAt(text, 3, 2),
                          DigitsAt(text, 11, 2), DigitsAt(text, 14, 2), DigitsAt(text, 17, 2)))
            return time;
    }
    LogDataWarning("[Profile] \"" + std::string(text) + "\" is not an offer stamp");
    return std::nullopt;
}

}  // namespace data
