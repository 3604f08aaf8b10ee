/*
 * Decodes a file's bytes and replaces the stored text only after decoding has succeeded; a failure
 * is logged and returned.
 */
#include "data/text_loader.h"

#include "data/data_log.h"
#include "data/text_decoding.h"

namespace data {

bool TextLoader::loadData(std::string_view bytes) {
    DecodedText decoded = DecodeText(bytes);
    if (!decoded.ok) {
        LogDataError("[TextLoader] load data error : " + decoded.error);
        return false;
    }
    _data = std::move(decoded.text);
    return true;
}

}  // namespace data
