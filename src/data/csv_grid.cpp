#include "data/csv_grid.h"

namespace data {

std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

CsvRow SplitCsvCells(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line, ',');
    return CsvRow(fields.begin(), fields.end());
}

CsvGrid ParseCsvGrid(std::string_view text) {
    CsvGrid grid;
    for (std::string_view line : SplitTextLines(text))
        grid.push_back(SplitCsvCells(line));
    return grid;
}

}  // namespace data
