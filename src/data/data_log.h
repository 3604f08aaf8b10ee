// Warnings and errors about the game's data. They reach the engine log (where a
// maintainer looks) and the in-game log list.
#pragma once

#include <string_view>

namespace data {

void LogDataWarning(std::string_view text);
void LogDataError(std::string_view text);

}  // namespace data
