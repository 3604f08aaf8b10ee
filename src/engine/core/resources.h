// Assets by name. Text assets are files under the assets folder's "Resources" directory,
// named without extension ("variable" finds "variable.csv"). Objects (templates, settings
// assets) are registered by the scene layer under a name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;  // the file's bytes as they are
};

class Resources {
public:
    // The assets folder (it holds "Resources/"). Defaults to the source tree's assets.
    static void SetAssetsRoot(std::string path);
    static const std::string& assetsRoot();

    static std::optional<TextAsset> LoadText(std::string_view name);
    // Full path of an asset file under the assets folder, or "" when it does not exist.
    static std::string AssetPath(std::string_view relativePath);

    // A world object (a template); the registry holds a reference, not ownership.
    static void Register(std::string name, Object& object);
    // An asset the registry owns for the rest of the process (or until Reset).
    template <class T>
    static T& Add(std::string name, std::unique_ptr<T> asset) {
        T& result = *asset;
        AddOwned(std::move(name), std::unique_ptr<Object>(asset.release()));
        return result;
    }

    template <class T>
    static T* Load(std::string_view name) {
        for (Object* o : Lookup(name)) {
            if (auto* match = dynamic_cast<T*>(o))
                return match;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> LoadAll(std::string_view name) {
        std::vector<T*> result;
        for (Object* o : Lookup(name)) {
            if (auto* match = dynamic_cast<T*>(o))
                result.push_back(match);
        }
        return result;
    }

    static void Clear();

private:
    static void AddOwned(std::string name, std::unique_ptr<Object> asset);
    static std::vector<Object*> Lookup(std::string_view name);
};

}  // namespace engine
