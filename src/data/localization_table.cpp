#include "data/localization_table.h"

#include <array>

#include "data/csv_grid.h"

namespace data {
namespace {

constexpr size_t kShownKeyChars = 40;  // of a bad line's key in its error

bool EndsField(char c) {
    return c == ';' || c == '\r' || c == '\n';
}

// The quoted form at `start` (a '"'): its contents are single characters other than '"'
// or doubled quotes, at least one, followed by the closing quote. Like a backtracking
// matcher, when no quote follows the longest run of contents, the closing quote is the
// first quote of the last doubled pair. Returns the position after the closing quote,
// or npos when the text at `start` is not a quoted field.
size_t QuotedFieldEnd(std::string_view line, size_t start) {
    size_t i = start + 1;
    size_t lastPair = std::string_view::npos;
    while (i < line.size()) {
        if (line[i] != '"') {
            ++i;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            lastPair = i;
            i += 2;
        } else {
            break;
        }
    }
    if (i < line.size() && i > start + 1)
        return i + 1;
    if (lastPair != std::string_view::npos && lastPair > start + 1)
        return lastPair + 1;
    return std::string_view::npos;
}

}  // namespace

void ForEachLocalizationField(std::string_view line,
                              const std::function<void(std::string_view)>& visit) {
    size_t i = 0;
    while (i < line.size()) {
        if (EndsField(line[i])) {
            visit({});
            // An empty field followed by ";" takes it; "\r" and "\n" each end one field.
            ++i;
            continue;
        }
        size_t end = line[i] == '"' ? QuotedFieldEnd(line, i) : std::string_view::npos;
        if (end != std::string_view::npos) {
            visit(line.substr(i + 1, end - i - 2));
        } else {
            end = i;
            while (end < line.size() && !EndsField(line[end]))
                ++end;
            visit(line.substr(i, end - i));
        }
        i = end;
        if (i < line.size() && line[i] == ';')
            ++i;
    }
}

std::vector<std::string> SplitLocalizationFields(std::string_view line) {
    std::vector<std::string> fields;
    ForEachLocalizationField(line, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

LocalizationMap ParseLocalizationTable(std::string_view text, int language,
                                       const LocalizationLineError& onError) {
    LocalizationMap table;
    int lineNumber = 0;
    // Every line ending the CSV tables accept: "\r\n", "\n", and "\r" alone.
    ForEachTextLine(text, [&](std::string_view line) {
        ++lineNumber;
        if (line.empty())
            return;
        // Only the fields a good line has are kept; a hostile line of millions of fields
        // is counted, not copied.
        std::array<std::string_view, kLocalizationFields> fields;
        size_t count = 0;
        ForEachLocalizationField(line, [&](std::string_view field) {
            if (count < fields.size())
                fields[count] = field;
            ++count;
        });
        if (count != fields.size()) {
            onError(lineNumber, std::to_string(count) + " fields instead of " +
                                    std::to_string(kLocalizationFields) + " (key \"" +
                                    std::string(fields.front().substr(0, kShownKeyChars)) + "\")");
            return;
        }
        if (table.contains(fields[0])) {
            onError(lineNumber, "repeated key \"" + std::string(fields[0]) + "\"");
            return;
        }
        table.emplace(std::string(fields[0]), std::string(fields[size_t(language) + 1]));
    });
    return table;
}

}  // namespace data
