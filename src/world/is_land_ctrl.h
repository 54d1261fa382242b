// The controller on every island tile root. This file holds what the layout record reads and
// writes; the tile's behaviour (registration, signs, payments, people) builds on it.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class IsLandCtrl : public engine::Component {
public:
    // Index of the tile's template in mapIsLands; 8 for the garage tile.
    std::int32_t islandType = 0;
    // Restored from the layout record; such a tile does not start the expansion plan.
    bool isInitIsLand = false;
};
