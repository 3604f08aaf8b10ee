/*
 * Finds text files on disk and keeps a list of named objects, both through one shared state.
 * Registered and owned objects sit in the same list, and Lookup returns the live ones in the order
 * they were added, from which the templates in the header pick by type. Names need not be unique.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The Ref is set for both kinds of entry; owned is null for an object that was merely registered.
struct Entry {
    std::string name;
    Ref<Object> object;
    std::unique_ptr<Object> owned;
};

struct ResourceState {
    std::string root = SPINDROP_SOURCE_ASSETS_DIR;
    std::vector<Entry> entries;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Initialized for its side effect: it makes a World reset empty the registry. The bool itself
// carries no information.
const bool resetHookRegistered = [] {
    World::AddResetHook([] { Resources::Clear(); });
    return true;
}();

// Binary mode keeps line endings as they are. An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

void Resources::SetAssetsRoot(std::string path) {
    State().root = std::move(path);
}
const std::string& Resources::assetsRoot() {
    return State().root;
}

std::optional<TextAsset> Resources::LoadText(std::string_view name) {
    // The name may include a folder: "a/b" looks in Resources/a for files with the stem "b". A
    // name given with its extension does not match, because stems are compared.
    const fs::path wanted = fs::path(State().root) / "Resources" / fs::path(std::string(name));
    const fs::path dir = wanted.parent_path();
    const std::string stem = wanted.filename().string();
    std::error_code error;
    if (!fs::is_directory(dir, error))
        return std::nullopt;
    std::vector<fs::path> matches;
    for (const auto& file : fs::directory_iterator(dir, error)) {
        if (file.is_regular_file() && file.path().stem().string() == stem) {
            matches.push_back(file.path());
        }
    }
    if (matches.empty())
        return std::nullopt;
    // Directory order is unspecified, so sorting makes the choice repeatable: "b.csv" wins over
    // "b.txt".
    std::sort(matches.begin(), matches.end());
    auto text = ReadFile(matches.front());
    if (!text)
        return std::nullopt;
    return TextAsset{stem, std::move(*text)};
}

std::string Resources::AssetPath(std::string_view relativePath) {
    const fs::path path = fs::path(State().root) / fs::path(std::string(relativePath));
    std::error_code error;
    return fs::exists(path, error) ? path.string() : std::string();
}

void Resources::Register(std::string name, Object& object) {
    State().entries.push_back({std::move(name), Ref<Object>(object), nullptr});
}

void Resources::AddOwned(std::string name, std::unique_ptr<Object> asset) {
    // Taken while asset still holds the object, which must not be null.
    Ref<Object> ref(*asset);
    State().entries.push_back({std::move(name), ref, std::move(asset)});
}

std::vector<Object*> Resources::Lookup(std::string_view name) {
    std::vector<Object*> found;
    for (const Entry& e : State().entries) {
        if (e.name != name)
            continue;
        // Entries whose object has been destroyed stay in the list but are passed over.
        if (Object* o = e.object.get())
            found.push_back(o);
    }
    return found;
}

// Destroys the owned assets, so pointers to them from Load end here. The assets root is kept.
void Resources::Clear() {
    State().entries.clear();
}

}  // namespace engine
