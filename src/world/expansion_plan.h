// The fixed plan by which the world grows. Each time a tile that was not restored from the
// layout record has started, the plan saves the game and, by the number of tiles placed,
// offers the signs of that stage at their prices. Buying every sign yields 27 tiles.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "core/enums.h"
#include "core/position_map.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

using TileMap = PositionMap<engine::Ref<engine::GameObject>>;

// One offer of the plan. A row selects its tile by registration place (`registered`, counting
// from 1) or, when that is 0, by position (`tilePos`).
struct PlanRow {
    std::size_t stage;  // tiles placed
    int registered;
    engine::Vector3 tilePos;
    SignTypeSpace::SignType side;
    int price;
    engine::Vector3 cell;  // the cell the sign sells when the tiles are bought as offered
};

std::span<const PlanRow> ExpansionPlan();
// The plan sells each cell once, at one price; nullopt for a cell it never sells.
std::optional<int> PlanPriceForCell(engine::Vector3 cell);
// Shows the signs of the stage for the number of tiles in `mapPos`.
void ShowPlanStage(const TileMap& mapPos);

// Waits 0.05 s, saves the archive, shows the current stage's signs and saves the sign prices.
// The run at game start then puts the saved unpaid remainders back on the signs.
engine::Routine ExpansionPlanStep(engine::World& world, bool atGameStart);
// Starts ExpansionPlanStep on the game manager of `world`.
void StartExpansionPlan(engine::World& world, bool atGameStart = false);
