/*
 * Builds a name-to-path index of the font files on disk and answers lookups from it. The first
 * Find call gets the folder list from SearchFolders, walks each folder in that order and fills a
 * map that lasts for the process. Later calls only search that map, so the order of the list
 * decides which of two files with the same name is returned.
 */
#include "engine/ui/font_files.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>

namespace engine::font_files {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    // getenv returns null for an unset variable, and a std::string can't be built from null; unset
    // and empty therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Every font file name under `folder`, first path seen wins.
void IndexFolder(const fs::path& folder, std::map<std::string, std::string, std::less<>>& index) {
    // The error_code overloads keep a missing or unreadable folder from throwing; an error while
    // advancing ends this folder's walk and keeps what was already indexed.
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec))
            index.emplace(it->path().filename().string(), it->path());
    }
}

}  // namespace

std::vector<std::string> SearchFolders() {
    std::vector<std::string> folders;
    const std::string home = Env("HOME");
    const std::string dataHome = Env("XDG_DATA_HOME");
    if (!dataHome.empty()) {
        folders.push_back(dataHome + "/fonts");
    } else if (!home.empty()) {
        folders.push_back(home + "/.local/share/fonts");
    }
    if (!home.empty())
        folders.push_back(home + "/.fonts");
    std::string dataDirs = Env("XDG_DATA_DIRS");
    if (dataDirs.empty())
        dataDirs = "/usr/local/share:/usr/share";
    std::stringstream dirs(dataDirs);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty())
            folders.push_back(dir + "/fonts");
    }
    return folders;
}

std::string Find(std::string_view fileName) {
    // One walk of the folders per process: fonts are not installed while the game runs.
    static std::mutex mutex;
    // The transparent std::less<> lets find take the string_view without building a temporary
    // string.
    static std::map<std::string, std::string, std::less<>> index;
    static bool indexed = false;
    // Held through both the walk and the lookup, so a second thread waits for a complete index.
    std::lock_guard lock(mutex);
    if (!indexed) {
        for (const std::string& folder : SearchFolders())
            IndexFolder(folder, index);
        indexed = true;
    }
    const auto it = index.find(fileName);
    return it == index.end() ? std::string() : it->second;
}

}  // namespace engine::font_files
