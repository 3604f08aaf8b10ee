// The grid of a comma-separated table. Pure: no engine, so it can be fuzzed on its own.
// It keeps the text once and an offset per cell, so even a hostile table (a line of a
// million commas) costs a few bytes per cell, not a string each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// Calls `visit(line)` for each line. Lines end at "\r\n", "\n" or "\r"; a final line
// ending adds no line, so "" has no lines and "\n" one empty line.
template <class Visit>
void ForEachTextLine(std::string_view text, Visit&& visit) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

// Every `separator` separates (no quoting, no escaping, no trimming): n separators give
// n + 1 fields, so "" is one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

class CsvGrid;

// The cells of one line, as views into the grid's text.
class CsvRow {
public:
    size_t size() const;
    std::string_view operator[](size_t col) const;

private:
    friend class CsvGrid;
    CsvRow(const CsvGrid& grid, size_t row) : grid_(&grid), row_(row) {}
    const CsvGrid* grid_;
    size_t row_;
};

// Every "," separates (no quoting, no escaping, no trimming); rows may be ragged.
// Texts up to 4 GiB.
class CsvGrid {
public:
    CsvGrid() = default;
    explicit CsvGrid(std::string text);

    size_t size() const { return rowFirstCell_.empty() ? 0 : rowFirstCell_.size() - 1; }
    bool empty() const { return size() == 0; }
    CsvRow operator[](size_t row) const { return CsvRow(*this, row); }
    CsvRow front() const { return (*this)[0]; }

private:
    friend class CsvRow;
    size_t RowEnd(size_t row) const;

    std::string text_;
    std::vector<uint32_t> cellStart_;     // offset of every cell, row after row
    std::vector<uint32_t> rowFirstCell_;  // index into cellStart_ per row, then the total
};

CsvGrid ParseCsvGrid(std::string_view text);

}  // namespace data
