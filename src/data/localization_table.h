// The localisation table's text format. Pure: no engine, so it can be fuzzed on its own.
//
// One entry per line ("\n"; one trailing "\r" is dropped; empty lines are skipped).
// Fields are separated by ";": a run of characters other than ";", "\r" and "\n", a
// text in double quotes that may hold ";" (a doubled quote inside stays doubled), or
// nothing (two ";" in a row). A ";" at the end of a line starts no field. Field 0 is
// the key, fields 1 to 9 the texts in the nine languages.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace data {

inline constexpr int kLocalizationLanguages = 9;
inline constexpr int kLocalizationFields = 1 + kLocalizationLanguages;

// Calls `visit` with each field of `line`, in order, as a view into it.
void ForEachLocalizationField(std::string_view line,
                              const std::function<void(std::string_view)>& visit);
std::vector<std::string> SplitLocalizationFields(std::string_view line);

// Key to text, searchable by string_view.
using LocalizationMap = std::map<std::string, std::string, std::less<>>;

// Reports a skipped line: its number (1-based) and why.
using LocalizationLineError = std::function<void(int lineNumber, const std::string& why)>;

// Key to the text of `language` (0 … 8). A line without exactly the key and nine texts,
// or repeating an earlier key, is skipped and reported, so one bad line cannot move
// another language's text into place.
LocalizationMap ParseLocalizationTable(std::string_view text, int language,
                                       const LocalizationLineError& onError);

}  // namespace data
