// Finds font files by file name in the standard font folders: the user's
// ($XDG_DATA_HOME/fonts, ~/.local/share/fonts, ~/.fonts) and the system's (each
// $XDG_DATA_DIRS entry's fonts/, by default under /usr/local/share and /usr/share),
// searched recursively in that order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::font_files {

std::vector<std::string> SearchFolders();
// Full path of the first file named `fileName`, or "" when there is none.
std::string Find(std::string_view fileName);

}  // namespace engine::font_files
