// The string forms of the saved profile: owned skins, the 20-entry number lists, launch
// and timer stamps. Pure: bad saved text gets a log line and a safe value, never a throw.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace data {

// How a saved number list was read.
enum class ListRead {
    Intact,
    // Some entries were not numbers: they read 0, the others are kept.
    EntriesRepaired,
    // Empty, or not exactly 20 parts: every entry reads 0.
    Replaced,
};

struct NumberList {
    std::array<int, 20> values{};
    ListRead read = ListRead::Intact;
};

struct OwnedSkins {
    std::string text;
    // The saved text was not 20 characters of "0"/"1" and the default stands in its place.
    bool replaced = false;
};

class ProfileEncoding {
public:
    // Entries of each number list and characters of the owned-skins string: one per skin
    // id, gift number or hell stage.
    static constexpr int kEntries = 20;
    // Skin 0 owned, no other.
    static constexpr std::string_view kDefaultOwnedSkins = "10000000000000000000";
    // What the timer keys hold while no time is set.
    static constexpr std::string_view kUnsetTimerStamp = "null";

    // Twenty decimal integers joined by "," (no spaces). `key` names the list in log lines;
    // an empty text (a key never saved) is replaced without a log line.
    static NumberList ParseNumberList(std::string_view text, std::string_view key);
    static std::string FormatNumberList(const std::array<int, 20>& values);
    // Twenty "0" joined by ",".
    static std::string ZeroList();

    // Owned skins: character k is "1" when skin k is owned. Empty text gets the default
    // without a log line.
    static OwnedSkins ParseOwnedSkins(std::string_view text);

    // 0 <= index < 20.
    static constexpr bool IsListIndex(int index) { return index >= 0 && index < kEntries; }
    // As IsListIndex, logging "<operation>: index <n> outside 0..19" when it is not, for the
    // writers that must then write nothing.
    static bool CheckListIndex(int index, std::string_view operation);

    // Year#month#day#minute#second of a local time, no leading zeros and no hour:
    // 2024-05-03 10:07:05 gives "2024#5#3#7#5".
    static std::string LaunchStamp(const engine::DateTime& local);
    // True when a saved launch stamp has more than four parts and its year, month and day
    // are those of `local`.
    static bool IsSameLaunchDay(std::string_view savedStamp, const engine::DateTime& local);

    // "yyyy-MM-dd   HH:mm:ss" (three spaces) of a local time.
    static std::string TimerStamp(const engine::DateTime& local);
    // The local time of a timer stamp read exactly in that pattern. nullopt for "null" or
    // "" (unset) and, logged, for any other text that is not a stamp.
    static std::optional<engine::DateTime> ParseTimerStamp(std::string_view text);
};

}  // namespace data
