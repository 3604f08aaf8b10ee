// Reads a file's bytes from one of the game's sources and hands them to `loadData`,
// which subclasses override to decode and parse.
#pragma once

#include <string>
#include <string_view>

namespace engine {
struct TextAsset;
}

namespace data {

class BaseLoader {
public:
    virtual ~BaseLoader() = default;

    // A text asset of assets/Resources/, the only source the game's tables use. A name
    // with an extension loads the resource named without it ("skin.csv" → skin).
    bool loadFileFromResources(const std::string& name);
    // A table the scene loaded from assets/Resources/ as `record` ("gift_shop.csv"); an
    // asset without a name is one that was missing. Logged like the resources above.
    bool loadTextAsset(const engine::TextAsset& asset, const std::string& record);
    // A file of the application's writable data folder (below `_basename` if set).
    bool loadFile(const std::string& name);
    // A file packed with the application (the assets folder).
    bool loadFileFromStreaming(const std::string& name);

    // Accepts anything; subclasses decode.
    virtual bool loadData(std::string_view bytes);

    const std::string& filename() const { return _filename; }
    size_t filelength() const { return _filelength; }

    std::string _basename;

protected:
    std::string _filename;  // the record of what was loaded last, for log lines
    size_t _filelength = 0;

private:
    bool loadFileImpl(const std::string& path);
    // Logs a missing (null) or empty asset, else parses it.
    bool loadResourceText(const engine::TextAsset* asset);
};

}  // namespace data
