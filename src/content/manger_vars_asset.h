// Reading the configuration asset from assets/MangerVars.json. Errors are std::runtime_error
// whose message names the file and the field ("MangerVars.json: playerBag.crowbar: missing").
#pragma once

#include <memory>
#include <string_view>

#include "core/manger_vars.h"

inline constexpr std::string_view kMangerVarsFile = "MangerVars.json";

std::unique_ptr<MangerVars> ParseMangerVars(std::string_view json);
// Loads the file through the resources; throws when it is missing or malformed.
std::unique_ptr<MangerVars> LoadMangerVarsAsset();
