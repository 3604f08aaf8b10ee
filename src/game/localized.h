// The game's texts by key, from the process-wide localisation table.
#pragma once

#include <string>
#include <string_view>

namespace game {

std::string Localized(std::string_view key);
// With every "XXX" replaced.
std::string Localized(std::string_view key, std::string_view XXX);
// A table cell that may hold a localisation key: its text when it is one, else the cell
// as stored.
std::string LocalizedOrStored(std::string_view value);

}  // namespace game
