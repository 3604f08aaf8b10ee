// Localisation lines: the field splitter matches the table's field pattern, read by a
// backtracking regular-expression engine, and the table parser survives any text.
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "data/localization_table.h"

namespace {

// The field pattern: an empty field before ";", a quoted text or a run, then an optional ";".
std::vector<std::string> ReferenceFields(const std::string& line) {
    static const std::regex field("(?:(?=[;\\r\\n])|\"((?:[^\"]|\"\")+)\"|([^;\\r\\n]+));?");
    std::vector<std::string> fields;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), field);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        fields.push_back(m[1].matched ? m[1].str() : m[2].str());
    }
    return fields;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::string_view line = input.substr(0, input.find('\n'));

    const std::vector<std::string> fields = data::SplitLocalizationFields(line);
    size_t characters = 0;
    for (const std::string& f : fields)
        characters += f.size();
    Check(fields.size() <= line.size() && characters <= line.size());
    // The library's regular expressions recurse per character; keep the reference short.
    if (line.size() <= 256)
        Check(fields == ReferenceFields(std::string(line)));

    const int language = size > 0 ? bytes[0] % data::kLocalizationLanguages : 0;
    const data::LocalizationMap table =
        data::ParseLocalizationTable(input, language, [](int, const std::string&) {});
    Check(table.size() <= size);
    return 0;
}
