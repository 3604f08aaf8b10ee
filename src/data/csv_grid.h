// The grid of a comma-separated table. Pure: no engine, so it can be fuzzed on its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

using CsvRow = std::vector<std::string>;
using CsvGrid = std::vector<CsvRow>;

// Lines end at "\r\n", "\n" or "\r"; a final line ending adds no line, so "" has no lines
// and "\n" one empty line.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// Every `separator` separates (no quoting, no escaping, no trimming): n separators give
// n + 1 fields, so "" is one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// SplitFields at ","; rows may be ragged.
CsvRow SplitCsvCells(std::string_view line);
CsvGrid ParseCsvGrid(std::string_view text);

}  // namespace data
