// The text forms shared by the save records: booleans as "True"/"False" (read in any letter
// case) and a splitter that keeps empty pieces, so "a__b" has three fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view BoolText(bool value);
// "True" or "False" in any letter case; nothing else.
std::optional<bool> ParseBoolText(std::string_view text);
std::vector<std::string_view> SplitText(std::string_view text, char separator);
