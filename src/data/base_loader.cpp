#include "data/base_loader.h"

#include <fstream>
#include <sstream>

#include "data/data_log.h"
#include "engine/core/application.h"
#include "engine/core/resources.h"

namespace data {
namespace {

bool HasExtension(const std::string& name) {
    return name.find('.') != std::string::npos;
}

}  // namespace

bool BaseLoader::loadFileFromResources(const std::string& name) {
    std::string resource = name;
    std::string record = name;
    if (HasExtension(name)) {
        resource = name.substr(0, name.rfind('.'));
    } else {
        record += ".asset";
    }
    _filename = "assets/Resources/" + record;
    const auto asset = engine::Resources::LoadText(resource);
    return loadResourceText(asset ? &*asset : nullptr);
}

bool BaseLoader::loadTextAsset(const engine::TextAsset& asset, const std::string& record) {
    _filename = "assets/Resources/" + record;
    return loadResourceText(asset.name.empty() ? nullptr : &asset);
}

bool BaseLoader::loadResourceText(const engine::TextAsset* asset) {
    if (!asset) {
        LogDataWarning("[BaseLoader] load asset error: " + _filename);
        return false;
    }
    if (asset->text.empty()) {
        LogDataWarning("[BaseLoader] load asset error: " + _filename + " is empty");
        return false;
    }
    _filelength = asset->text.size();
    return loadData(asset->text);
}

bool BaseLoader::loadFile(const std::string& name) {
    std::string path = engine::Application::persistentDataPath() + "/";
    if (!_basename.empty())
        path += _basename + "/";
    _filename = path + name;
    return loadFileImpl(_filename);
}

bool BaseLoader::loadFileFromStreaming(const std::string& name) {
    const std::string packed = HasExtension(name) ? name : name + ".asset";
    _filename = "assets/" + packed;
    return loadFileImpl(engine::Resources::assetsRoot() + "/" + packed);
}

bool BaseLoader::loadData(std::string_view /*bytes*/) {
    return true;
}

// A file that can't be opened or read returns false without a log line; only exceptions are
// logged, including those thrown by a loadData override.
bool BaseLoader::loadFileImpl(const std::string& path) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (in.bad())
            return false;
        const std::string data = bytes.str();
        _filelength = data.size();
        return loadData(data);
    } catch (const std::exception& e) {
        LogDataError("[BaseLoader] load file (" + _filename + ") error : " + e.what());
        return false;
    }
}

}  // namespace data
