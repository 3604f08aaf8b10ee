// Table bytes: decoding never accepts broken text, and the grid holds every character of
// the text (cells joined by "," and lines by "\n" give the text back, line ends made
// uniform). Every cell goes through both number readers, which must agree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/csv_grid.h"
#include "data/number_text.h"
#include "data/text_decoding.h"

namespace {

std::string UniformLineEnds(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const data::DecodedText decoded = data::DecodeText(input);
    if (!decoded.ok)
        return 0;
    Check(data::DecodeText(decoded.text).ok);

    const data::CsvGrid grid = data::ParseCsvGrid(decoded.text);
    std::string joined;
    for (size_t row = 0; row < grid.size(); ++row) {
        if (row > 0)
            joined += '\n';
        for (size_t col = 0; col < grid[row].size(); ++col) {
            if (col > 0)
                joined += ',';
            joined += grid[row][col];
            const auto asInt = data::ParseTableInt(grid[row][col]);
            const auto asFloat = data::ParseTableFloat(grid[row][col]);
            if (asInt)
                Check(asFloat && *asFloat == float(*asInt));
        }
    }
    Check(joined == UniformLineEnds(decoded.text));
    return 0;
}
