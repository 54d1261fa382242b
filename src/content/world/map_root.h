// The map part of the game scene: the map root "Map" (child 0 the sea, child 1 the starting
// tile "Islands_1" at the origin; bought and restored tiles follow) and the sun over it.
#pragma once

#include "engine/scene/world.h"

class MapInit;

namespace content {

// Builds the map into the world's active scene and returns the map root's MapInit.
MapInit* BuildMap(engine::World& world);

}  // namespace content
