// The tool levels that tiles further out ask for: a car or house on tile 5 or lower opens with
// the tool at any level, later tiles need higher levels of it (the levels are in the tool table).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/tools.h"

// The words of the tool's level tip before the level ("Crowbar level "), in English or
// Chinese; empty for a tool no tile asks a level of.
std::string ToolGateTipName(Tool tool, bool chinese);

// The level tip to show when the tool's level does not open a target on the tile; nullopt when
// it does, and for a tool no tile asks a level of.
std::optional<std::string> ToolGateTip(Tool tool, std::int32_t toolLevel, std::int32_t tileNumber,
                                       bool chinese);
