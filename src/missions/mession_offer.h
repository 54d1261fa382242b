// Which missions the panel may offer now: the configured list less the missions the player's
// level and tools rule out (tool missions only while the tool is owned and below level 3, none
// before level 3; the level-up-with-no-source mission 9 and mission 10 never).
#pragma once

#include <vector>

#include "core/manger_vars.h"

std::vector<MessionItem> OfferableMessions(const MangerVars& vars);
bool MessionOfferable(const MangerVars& vars, std::int32_t messionID);
