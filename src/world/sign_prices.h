// Sign prices kept across restarts. The layout record says only which signs are shown, so the
// unpaid remainder of every shown sign is saved beside it under "signPrices", one entry
// "x_y_z|Side|price/" per sign (the tile's position as in the layout record).
#pragma once

#include <string>

#include "world/expansion_plan.h"

namespace engine {
class World;
}

inline constexpr const char* kSignPricesKey = "signPrices";

// The entries of every shown sign whose price text is a price, in registration order.
std::string SignPricesText(const TileMap& mapPos);
void SaveSignPrices(const engine::World& world, const TileMap& mapPos);
// Puts the saved remainder back on each shown sign; a shown sign without a valid saved entry
// gets the plan's price for the cell it sells. Damaged entries are skipped with a warning.
void RestoreSignPrices(const engine::World& world, const TileMap& mapPos);
