/*
 * Splits text into lines and lines into cells in one forward pass each. The intermediate lines are
 * views, and only the cells own their text.
 */
#include "data/csv_grid.h"

namespace data {

// The views point into `text`, which must outlive them.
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
        // Skips the second half of a "\r\n" pair: in "a\r\nb" the next line starts at index 3, not
        // at the "\n" at index 2.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

CsvRow SplitCsvCells(std::string_view line) {
    CsvRow cells;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos;
         comma = line.find(',', start)) {
        cells.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The rest after the last comma is a cell even if empty: "a," gives "a" and "", and an empty
    // line gives one empty cell.
    cells.emplace_back(line.substr(start));
    return cells;
}

CsvGrid ParseCsvGrid(std::string_view text) {
    CsvGrid grid;
    for (std::string_view line : SplitTextLines(text))
        grid.push_back(SplitCsvCells(line));
    return grid;
}

}  // namespace data
