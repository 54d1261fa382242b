// The tool levels that tiles further out ask for: a car or house on tile 5 or lower opens with
// the tool at any level, later tiles need higher levels of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class GatedTool { Crowbar, CarKey, BoxingGlove };

// The words of the tool's level tip before the level ("Crowbar level "), in English or Chinese.
std::string ToolGateTipName(GatedTool tool, bool chinese);

// The level tip to show when the tool's level does not open a target on the tile; nullopt when
// it does.
std::optional<std::string> ToolGateTip(GatedTool tool, std::int32_t toolLevel,
                                       std::int32_t tileNumber);
