// The plan's table and its stages. Early rows pick tiles by the order they were bought (the
// layout record restores that order); later rows name absolute positions, the starting tile
// standing at the origin.
#include "world/expansion_plan.h"

#include <array>
#include <vector>

#include "core/game_services.h"
#include "game/game_manager.h"
#include "world/island_tile.h"
#include "world/sign_prices.h"

namespace {

using SignTypeSpace::SignType;

// Short names keep each row of the table on one line. A stage plus its number of rows gives the
// next stage: 5 has three rows, so the next offers come at 8 tiles, once all three are bought.
constexpr SignType L = SignType::Left, R = SignType::Right, U = SignType::Up, D = SignType::Down;

// clang-format off
constexpr std::array<PlanRow, 26> kPlan = {{
    {1,  1,  {},           D, 100,   {0, 0, -20}},
    {2,  1,  {},           R, 300,   {20, 0, 0}},
    {3,  3,  {},           D, 300,   {20, 0, -20}},
    {4,  4,  {},           R, 300,   {40, 0, -20}},
    {5,  4,  {},           D, 500,   {20, 0, -40}},
    {5,  2,  {},           L, 700,   {-20, 0, -20}},
    {5,  1,  {},           U, 1000,  {0, 0, 20}},
    {8,  1,  {},           L, 1000,  {-20, 0, 0}},
    {8,  3,  {},           U, 750,   {20, 0, 20}},
    {8,  5,  {},           D, 1250,  {40, 0, -40}},
    {11, 2,  {},           D, 1000,  {0, 0, -40}},
    {12, 12, {},           L, 1000,  {-20, 0, -40}},
    {13, 0,  {20, 0, 20},  U, 4000,  {20, 0, 40}},
    {14, 0,  {-20, 0, 0},  U, 3000,  {-20, 0, 20}},
    {15, 0,  {-20, 0, 20}, U, 3000,  {-20, 0, 40}},
    {16, 0,  {-20, 0, -40},D, 5000,  {-20, 0, -60}},
    {17, 0,  {-20, 0, 0},  L, 6000,  {-40, 0, 0}},
    {18, 0,  {-40, 0, 0},  D, 7000,  {-40, 0, -20}},
    {18, 0,  {-20, 0, 40}, R, 7000,  {0, 0, 40}},
    {18, 0,  {-20, 0, -60},R, 7000,  {0, 0, -60}},
    {21, 0,  {0, 0, 40},   U, 9000,  {0, 0, 60}},
    {21, 0,  {-20, 0, 40}, L, 9000,  {-40, 0, 40}},
    {21, 0,  {20, 0, 20},  R, 9000,  {40, 0, 20}},
    {24, 0,  {0, 0, 60},   L, 12000, {-20, 0, 60}},
    {24, 0,  {-40, 0, 40}, U, 12000, {-40, 0, 60}},
    {24, 0,  {20, 0, 0},   R, 12000, {40, 0, 0}},
}};
// clang-format on

void Offer(engine::GameObject* tile, const PlanRow& row) {
    IslandTile* ctrl = tile ? tile->GetComponent<IslandTile>() : nullptr;
    if (ctrl) ctrl->ShowSign(ctrl->SignOf(row.side), row.price);
}

void OfferByPlace(const TileMap& mapPos, const PlanRow& row) {
    const auto place = static_cast<std::size_t>(row.registered);
    if (place > mapPos.Count()) return;
    Offer(mapPos.At(place - 1).second.get(), row);
}

// One walk over the tiles in registration order, each compared with every positional row of
// the stage; a stage with a single such row stops at its first match.
void OfferByPosition(const TileMap& mapPos, const std::vector<const PlanRow*>& rows) {
    mapPos.Walk([&](const TileMap::Entry& entry) {
        for (const PlanRow* row : rows) {
            if (!(entry.first == row->tilePos)) continue;
            Offer(entry.second.get(), *row);
            if (rows.size() == 1) return false;
        }
        return true;
    });
}

}  // namespace

std::span<const PlanRow> ExpansionPlan() {
    return kPlan;
}

std::optional<int> PlanPriceForCell(engine::Vector3 cell) {
    for (const PlanRow& row : kPlan) {
        // (20, 0, -20) gives 300, while the starting cell (0, 0, 0) is in no row and gives
        // nullopt.
        if (row.cell == cell) return row.price;
    }
    return std::nullopt;
}

void ShowPlanStage(const TileMap& mapPos) {
    std::vector<const PlanRow*> positional;
    for (const PlanRow& row : kPlan) {
        // The count must match exactly, so 6 or 7 tiles offer nothing new, and the signs shown at
        // 5 are left alone.
        if (row.stage != mapPos.Count()) continue;
        if (row.registered > 0) {
            OfferByPlace(mapPos, row);
        } else {
            positional.push_back(&row);
        }
    }
    if (!positional.empty()) OfferByPosition(mapPos, positional);
}

engine::Routine ExpansionPlanStep(engine::World& world, bool atGameStart) {
    co_await engine::Wait(0.05f);
    GameManager* manager = GameService<GameManager>(world);
    if (!manager || !manager->vars) co_return;
    manager->SetArchive();
    const TileMap& mapPos = manager->vars->gameMapEditor.mapPos;
    ShowPlanStage(mapPos);
    if (atGameStart) RestoreSignPrices(world, mapPos);
    SaveSignPrices(world, mapPos);
}

void StartExpansionPlan(engine::World& world, bool atGameStart) {
    // The plan runs on the game manager, which outlives the tiles that ask for it.
    if (GameManager* manager = GameService<GameManager>(world))
        manager->StartCoroutine(ExpansionPlanStep(world, atGameStart));
}
