// Reading the game configuration from its asset file "MangerVars.json" in assets/ (the file and
// its keys keep that spelling; the reader maps them onto GameConfig). Errors are std::runtime_error
// whose message names the file and the field ("MangerVars.json: playerBag.crowbar: missing").
#pragma once

#include <memory>
#include <string_view>

#include "core/game_config.h"

inline constexpr std::string_view kGameConfigFile = "MangerVars.json";

std::unique_ptr<GameConfig> ParseGameConfig(std::string_view json);
// Loads the file through the resources; throws when it is missing or malformed.
std::unique_ptr<GameConfig> LoadGameConfigAsset();
