#include "data/localization_table.h"

#include "data/csv_grid.h"

namespace data {
namespace {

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

std::vector<std::string> SplitLocalizationFields(std::string_view line) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < line.size()) {
        if (EndsField(line[i])) {
            fields.emplace_back();
            // An empty field followed by ";" takes it; "\r" and "\n" each end one field.
            ++i;
            continue;
        }
        size_t end = line[i] == '"' ? QuotedFieldEnd(line, i) : std::string_view::npos;
        if (end != std::string_view::npos) {
            fields.emplace_back(line.substr(i + 1, end - i - 2));
        } else {
            end = i;
            while (end < line.size() && !EndsField(line[end]))
                ++end;
            fields.emplace_back(line.substr(i, end - i));
        }
        i = end;
        if (i < line.size() && line[i] == ';')
            ++i;
    }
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
        std::vector<std::string> fields = SplitLocalizationFields(line);
        if (fields.size() != size_t(kLocalizationFields)) {
            onError(lineNumber, std::to_string(fields.size()) + " fields instead of " +
                                    std::to_string(kLocalizationFields) + " (key \"" +
                                    fields.front() + "\")");
            return;
        }
        if (table.contains(fields[0])) {
            onError(lineNumber, "repeated key \"" + fields[0] + "\"");
            return;
        }
        table.emplace(std::move(fields[0]), std::move(fields[size_t(language) + 1]));
    });
    return table;
}

}  // namespace data
