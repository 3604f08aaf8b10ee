#include "platform/settings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>

#include "engine/core/log.h"

namespace platform {
namespace {

struct Store {
    std::mutex mutex;
    // Overrides only; a name missing here reads as its default. The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The pointer stays valid for the rest of the run, as the table is built once and not altered. If
// two entries shared a name, the first would win.
const SettingEntry* Find(std::string_view name) {
    for (const SettingEntry& setting : Settings::Table()) {
        if (name == setting.name)
            return &setting;
    }
    return nullptr;
}

// Keeps empty parts: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". Empty text gives no
// parts at all, rather than one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // On the last part `end` is npos, and substr cuts the oversized length to what is left.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// Matching is exact and case-sensitive, so "True" is refused.
std::optional<bool> ParseBool(std::string_view text) {
    if (text == "1" || text == "true" || text == "yes" || text == "on")
        return true;
    if (text == "0" || text == "false" || text == "no" || text == "off")
        return false;
    return std::nullopt;
}

std::optional<long long> ParseInt(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12s" stops early and is refused, as are "+5", " 5" and a
    // number too large for long long.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "inf" and "nan" get through here, since from_chars accepts them; InRange turns them away.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

bool InRange(const SettingEntry& setting, std::string_view value) {
    switch (setting.kind) {
        case SettingKind::Bool:
            return ParseBool(value).has_value();
        case SettingKind::Int:
        case SettingKind::Count:
        case SettingKind::WholeSeconds: {
            const auto n = ParseInt(value);
            // The value is parsed as long long first, so 2147483648 is seen as too high instead of
            // wrapping. A Count of -1 and a WholeSeconds of 3601 fail here too.
            const long long lowest = setting.kind == SettingKind::Int ? INT32_MIN : 0;
            const long long highest =
                setting.kind == SettingKind::WholeSeconds ? (long long)kMaxSeconds : INT32_MAX;
            return n && *n >= lowest && *n <= highest;
        }
        case SettingKind::Number:
        case SettingKind::Seconds:
        case SettingKind::Share: {
            const auto x = ParseNumber(value);
            if (!x || !std::isfinite(*x))
                return false;
            if (setting.kind == SettingKind::Number)
                return true;
            return *x >= 0 && *x <= (setting.kind == SettingKind::Seconds ? kMaxSeconds : 1.0);
        }
        case SettingKind::Choice:
            // The value must equal one whole choice: with "a|b", "a" passes and "a|b" does not.
            for (const std::string& choice : Split(setting.choices, '|')) {
                if (choice == value)
                    return true;
            }
            return false;
        case SettingKind::Text:
        case SettingKind::List:
            return true;
    }
    return true;
}

// Words the ranges for Check's error text. The figures are written out, so a change to kMaxSeconds
// or to InRange's limits has to be repeated here and in PrintTable.
std::string KindText(const SettingEntry& setting) {
    switch (setting.kind) {
        case SettingKind::Bool:
            return "true or false";
        case SettingKind::Int:
            return "a whole number from -2147483648 to 2147483647";
        case SettingKind::Count:
            return "a whole number from 0 to 2147483647";
        case SettingKind::Number:
            return "a finite number";
        case SettingKind::Seconds:
            return "a finite number of seconds from 0 to 3600";
        case SettingKind::WholeSeconds:
            return "a whole number of seconds from 0 to 3600";
        case SettingKind::Share:
            return "a share from 0 to 1";
        case SettingKind::Text:
            return "text";
        case SettingKind::List:
            return "a comma-separated list";
        case SettingKind::Choice:
            return std::string("one of ") + setting.choices;
    }
    return "text";
}

std::string Stored(std::string_view name) {
    const SettingEntry* setting = Find(name);
    if (!setting) {
        engine::Log::Error("Stand-in setting '" + std::string(name) + "' does not exist");
        return {};
    }
    Store& store = TheStore();
    // The result is copied out before the lock is released, so another thread's Set cannot change
    // the text a caller is reading.
    std::lock_guard lock(store.mutex);
    const auto found = store.values.find(name);
    return found != store.values.end() ? found->second : setting->defaultValue;
}

}  // namespace

const std::vector<SettingEntry>& Settings::Table() {
    // Joined on the first call; initialisation of a local static is thread-safe, so workers may
    // race to get here. The order of the parts is the order PrintTable lists them in.
    static const std::vector<SettingEntry> table = [] {
        std::vector<SettingEntry> all;
        for (auto part : {MediationSettings(), FirebaseSettings(), FacebookSettings(),
                          ReviewSettings(), DialogSettings(), AdvertisingIdSettings(),
                          AndroidSettings(), GameServicesSettings(), UrlOpenerSettings()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return table;
}

std::string Settings::Check(std::string_view name, std::string_view value) {
    const SettingEntry* setting = Find(name);
    if (!setting)
        return "no stand-in setting is named '" + std::string(name) + "'";
    if (InRange(*setting, value))
        return {};
    return std::string(name) + " needs " + KindText(*setting) + ", not '" + std::string(value) +
           "'";
}

std::string Settings::Set(std::string_view name, std::string_view value) {
    // A refused value returns here, leaving the earlier one in place.
    std::string error = Check(name, value);
    if (!error.empty())
        return error;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.insert_or_assign(std::string(name), std::string(value));
    return {};
}

std::string Settings::SetAssignment(std::string_view assignment) {
    // Only the first '=' separates, so "a.b=c=d" sets a.b to "c=d". "a.b=" passes an empty value
    // on, which Text and List accept but the numeric kinds refuse.
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return "a stand-in setting reads NAME=VALUE, not '" + std::string(assignment) + "'";
    }
    return Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

void Settings::ResetToDefaults() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.clear();
}

std::string Settings::Text(std::string_view name) {
    return Stored(name);
}

bool Settings::Bool(std::string_view name) {
    // Defaults are not run through Check, so the fallback covers an unparsable default as well as
    // an unknown name. Int and Number do the same with 0.
    return ParseBool(Stored(name)).value_or(false);
}

long long Settings::Int(std::string_view name) {
    return ParseInt(Stored(name)).value_or(0);
}

double Settings::Number(std::string_view name) {
    return ParseNumber(Stored(name)).value_or(0.0);
}

std::vector<std::string> Settings::List(std::string_view name) {
    std::vector<std::string> items;
    // Empty items are dropped, so "a,,b" lists "a" and "b"; spaces around an item are kept.
    for (std::string& item : Split(Stored(name), ',')) {
        if (!item.empty())
            items.push_back(std::move(item));
    }
    return items;
}

void Settings::PrintTable(std::ostream& out) {
    for (const SettingEntry& setting : Table()) {
        // Shows the table's default, not a value set since. "  mediation.fill=1" would be 18
        // characters and get 16 spaces of padding; an entry over 34 is left whole and pushes its
        // help text to the right.
        std::string left = std::string("  ") + setting.name + "=" + setting.defaultValue;
        if (left.size() < 34)
            left.resize(34, ' ');
        out << left << ' ' << setting.help;
        if (setting.kind == SettingKind::Choice)
            out << " (" << setting.choices << ")";
        else if (setting.kind == SettingKind::Share)
            out << " (0 to 1)";
        else if (setting.kind == SettingKind::Seconds || setting.kind == SettingKind::WholeSeconds)
            out << " (0 to 3600)";
        else if (setting.kind == SettingKind::Count)
            out << " (0 or more)";
        out << '\n';
    }
}

}  // namespace platform
