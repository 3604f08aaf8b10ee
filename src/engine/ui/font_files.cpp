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
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string FindIn(const fs::path& folder, std::string_view fileName) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "";
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return "";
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
    if (!home.empty()) folders.push_back(home + "/.fonts");
    std::string dataDirs = Env("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    std::stringstream dirs(dataDirs);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty()) folders.push_back(dir + "/fonts");
    }
    return folders;
}

std::string Find(std::string_view fileName) {
    // Directory walks are slow; a name once found (or not) stays answered.
    static std::mutex mutex;
    static std::map<std::string, std::string, std::less<>> known;
    std::lock_guard lock(mutex);
    if (auto it = known.find(fileName); it != known.end()) return it->second;
    std::string found;
    for (const std::string& folder : SearchFolders()) {
        found = FindIn(folder, fileName);
        if (!found.empty()) break;
    }
    known.emplace(std::string(fileName), found);
    return found;
}

}  // namespace engine::font_files
