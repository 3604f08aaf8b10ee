#include "data/csv_grid.h"

#include <algorithm>

namespace data {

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

CsvGrid::CsvGrid(std::string text) : text_(std::move(text)) {
    // Counted first, so the offsets are allocated once at their exact size.
    size_t rows = 0, cells = 0;
    ForEachTextLine(text_, [&](std::string_view line) {
        ++rows;
        cells += 1 + size_t(std::count(line.begin(), line.end(), ','));
    });
    rowFirstCell_.reserve(rows + 1);
    cellStart_.reserve(cells);
    ForEachTextLine(text_, [&](std::string_view line) {
        rowFirstCell_.push_back(uint32_t(cellStart_.size()));
        const size_t start = size_t(line.data() - text_.data());
        cellStart_.push_back(uint32_t(start));
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == ',')
                cellStart_.push_back(uint32_t(start + i + 1));
        }
    });
    if (rows > 0)
        rowFirstCell_.push_back(uint32_t(cellStart_.size()));
}

// Where the row's text ends: before the line ending that starts the next row (a "\r"
// right before a "\n" always belongs to it), or before the text's final line ending.
size_t CsvGrid::RowEnd(size_t row) const {
    size_t end = row + 1 < size() ? cellStart_[rowFirstCell_[row + 1]] : text_.size();
    if (end > 0 && (text_[end - 1] == '\n' || text_[end - 1] == '\r')) {
        --end;
        if (text_[end] == '\n' && end > 0 && text_[end - 1] == '\r')
            --end;
    }
    return end;
}

size_t CsvRow::size() const {
    return grid_->rowFirstCell_[row_ + 1] - grid_->rowFirstCell_[row_];
}

std::string_view CsvRow::operator[](size_t col) const {
    const size_t cell = grid_->rowFirstCell_[row_] + col;
    const size_t start = grid_->cellStart_[cell];
    const size_t end = cell + 1 < grid_->rowFirstCell_[row_ + 1] ? grid_->cellStart_[cell + 1] - 1
                                                                 : grid_->RowEnd(row_);
    return std::string_view(grid_->text_).substr(start, end - start);
}

CsvGrid ParseCsvGrid(std::string_view text) {
    return CsvGrid(std::string(text));
}

}  // namespace data
