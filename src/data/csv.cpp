#include "data/csv.h"

#include "data/data_log.h"
#include "data/number_text.h"

namespace data {
namespace {

// A damaged table logs its first cells, not every one: the log stays readable.
constexpr size_t kMaxReportedCells = 20;
constexpr size_t kShownCellChars = 40;

}  // namespace

bool CSV::loadData(std::string_view bytes) {
    if (!TextLoader::loadData(bytes))
        return false;
    if (_data.size() > UINT32_MAX) {
        LogDataError("[CSV] " + _filename + ": a table over 4 GiB is not read");
        return false;
    }
    _grid = CsvGrid(_data);
    length = int(_grid.size()) - 1;
    return true;
}

int CSV::getcol(std::string_view name) const {
    if (_grid.empty())
        return -1;
    const CsvRow header = _grid.front();
    for (size_t col = 1; col < header.size(); ++col) {
        if (header[col] == name)
            return int(col);
    }
    return -1;
}

std::optional<std::string_view> CSV::cell(int row, int col) const {
    if (row < 0 || col < 0 || size_t(row) >= _grid.size())
        return std::nullopt;
    const CsvRow cells = _grid[size_t(row)];
    if (size_t(col) >= cells.size())
        return std::nullopt;
    return cells[size_t(col)];
}

std::string CSV::getString(int row, std::string_view name) const {
    return getString(row, getcol(name));
}

std::string CSV::getString(int row, int col) const {
    const auto text = cell(row, col);
    return text ? std::string(*text) : std::string();
}

int CSV::getInt(int row, std::string_view name) const {
    // An unknown name becomes column -1 and so reads as 0, whereas "NULL" reads column 1 whatever
    // its header says.
    return getInt(row, name == "NULL" ? 1 : getcol(name));
}

int CSV::getInt(int row, int col) const {
    const auto text = cell(row, col);
    if (!text || text->empty())
        return 0;
    const auto value = ParseTableInt(*text);
    if (!value) {
        NotANumberAt(row, col, *text);
        return 0;
    }
    return *value;
}

float CSV::getFloat(int row, std::string_view name) const {
    const int col = getcol(name);
    const auto text = cell(row, col);
    if (!text || text->empty())
        return 0.0f;
    const auto value = ParseTableFloat(*text);
    if (!value) {
        NotANumberAt(row, col, *text);
        return 0.0f;
    }
    return *value;
}

void CSV::NotANumberAt(int row, int col, std::string_view text) const {
    if (notANumber_ == NotANumber::Throws)
        throw CsvFormatError(Describe(row, col, text));
    if (reportedCells_.size() > kMaxReportedCells || !reportedCells_.emplace(row, col).second)
        return;
    if (reportedCells_.size() <= kMaxReportedCells)
        LogDataError(Describe(row, col, text) + ": read as 0");
    else
        LogDataError("[CSV] " + Source() + "further cells that are not numbers read as 0 unlogged");
}

std::string CSV::Source() const {
    // Tables parsed from scene text assets have no file to name.
    return _filename.empty() ? "" : _filename + ": ";
}

std::string CSV::Describe(int row, int col, std::string_view text) const {
    const std::string shown = text.size() > kShownCellChars
                                  ? std::string(text.substr(0, kShownCellChars)) + "..."
                                  : std::string(text);
    return "[CSV] " + Source() + "\"" + shown + "\" at row " + std::to_string(row) + ", column " +
           std::to_string(col) + " (\"" + getString(0, col) + "\") is not a number";
}

}  // namespace data
