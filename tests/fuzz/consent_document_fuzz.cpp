// Consent-document bodies: the reader never fails on any bytes, answers nothing for what is
// not a JSON object, and a read document gives back the first text of each of its names;
// splitting any text at line feeds keeps every byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "consent/gdpr_data.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::string Join(const std::vector<std::string>& pieces) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text += (i > 0 ? "\n" : "") + pieces[i];
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(bytes), size);
    Check(Join(consent::SplitAtLineFeeds(body)) == body);
    const auto document = consent::ReadGdprData(body);
    if (!document)
        return 0;
    for (size_t i = 0; i < document->data.size(); ++i) {
        const consent::GdprTextItem& item = document->data[i];
        const auto found = consent::FindText(*document, item.name);
        Check(found.has_value());
        size_t first = 0;
        while (document->data[first].name != item.name)
            ++first;
        Check(*found == document->data[first].text);
        Check(Join(consent::SplitAtLineFeeds(item.text)) == item.text);
    }
    return 0;
}
