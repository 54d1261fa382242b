// The saved form of the player's progress: one line of fields joined by "_" (the balances and
// attributes, the first record's tools, the robber's attributes, the later tools and the
// furniture count), the order every earlier version wrote.
#pragma once

#include <string>

#include "game/game_state.h"

std::string ProgressRecordText(Progress progress);
// Applies to `progress` every field that parses; returns what was wrong with the text ("" when
// nothing).
std::string ReadProgressRecord(const std::string& text, Progress& progress);
