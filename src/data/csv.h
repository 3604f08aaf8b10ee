// A parsed table: a ragged grid of string cells, line 0 the header. Cells are looked up
// by row and column name (the header's column 0 never matches, so the first data column
// is 1) or by column index. Missing rows, columns and cells read as 0 or "".
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/csv_grid.h"
#include "data/text_loader.h"

namespace data {

// A numeric lookup met a cell that is not a number. It escapes to the calling operation;
// the engine logs it like any error escaping a hook or a task.
class CsvFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a numeric lookup does with a cell that is not a number. The game's shipped tables
// read it as 0, logged once per row and column, so one damaged cell cannot stop play.
enum class NotANumber { Throws, ReadsZero };

class CSV : public TextLoader {
public:
    explicit CSV(NotANumber notANumber = NotANumber::Throws) : notANumber_(notANumber) {}

    // Decodes and splits; on failure the previous grid stays and false is returned.
    bool loadData(std::string_view bytes) override;
    bool loadDataPublic(std::string_view bytes) { return loadData(bytes); }
    bool loadDataByte(std::string_view bytes) { return CSV::loadData(bytes); }

    // Lines including the header.
    int getCount() const { return int(_grid.size()); }
    // Index of `name` in the header from column 1 on, or -1.
    int getcol(std::string_view name) const;

    std::string getString(int row, std::string_view name) const;
    std::string getString(int row, int col) const;
    // "NULL" as the name reads column 1 without a header lookup.
    int getInt(int row, std::string_view name) const;
    int getInt(int row, int col) const;
    float getFloat(int row, std::string_view name) const;

    // Data lines (lines − 1; −1 for a table without lines).
    int length = -1;

private:
    // The cell, or null when the row or column does not exist.
    std::optional<std::string_view> cell(int row, int col) const;
    // Throws, or logs the cell once and returns, by the table's `NotANumber`.
    void NotANumberAt(int row, int col, std::string_view text) const;
    std::string Source() const;
    std::string Describe(int row, int col, std::string_view text) const;

    CsvGrid _grid;
    NotANumber notANumber_;
    mutable std::set<std::pair<int, int>> reportedCells_;  // (row, column) already logged
};

}  // namespace data
