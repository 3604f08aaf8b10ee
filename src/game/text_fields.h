// Fields of the level tables' compound cells ("1:0:90#2:5:90", "0#0#2").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Every separator splits; an empty text is one empty field.
std::vector<std::string> SplitText(std::string_view text, char separator);
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// The field as an integer; a field that is not one reads 0, logged with `what`.
int ParseIntField(std::string_view text, std::string_view what);

}  // namespace game
