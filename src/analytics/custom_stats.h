// One report's named values, in the order they were added.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace analytics {

using CustomStats = std::vector<std::pair<std::string, std::string>>;

}  // namespace analytics
