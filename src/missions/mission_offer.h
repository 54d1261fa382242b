// Which missions the panel may offer now: the configured list less the missions the player's
// level and tools rule out (tool missions only while the tool is owned and below level 3, none
// before level 3; the level-up-with-no-source mission 9 and mission 10 never).
#pragma once

#include <vector>

#include "core/game_config.h"
#include "game/game_state.h"

std::vector<MissionItem> OfferableMissions(const GameConfig& vars, const Progress& progress);
bool MissionOfferable(const GameConfig& vars, const Progress& progress, std::int32_t missionID);
