// A loader that keeps the file as text (UTF-8, byte-order mark removed).
#pragma once

#include <string>

#include "data/base_loader.h"

namespace data {

class TextLoader : public BaseLoader {
public:
    // False (logged, the previous text kept) when the bytes are not text.
    bool loadData(std::string_view bytes) override;

    const std::string& data() const { return _data; }

protected:
    std::string _data;
};

}  // namespace data
