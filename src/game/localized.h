// The game's texts by key, from the process-wide localisation table.
#pragma once

#include <string>
#include <string_view>

namespace game {

std::string Localized(std::string_view key);
// With every "XXX" replaced.
std::string Localized(std::string_view key, std::string_view XXX);

}  // namespace game
