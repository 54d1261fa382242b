// Growing the map: the neighbour made when a sign is paid, and the neighbour check that
// removes signs facing tiles already placed.
#include <string>

#include "core/game_config.h"
#include "core/game_random.h"
#include "engine/scene/world.h"
#include "world/island_tile.h"
#include "world/sign_parts.h"
#include "world/tile_choice.h"
#include "world/tile_rise.h"

namespace {

using SignTypeSpace::SignType;

// The bound a tile bought on that side widens, and by how much.
void WidenBoundFor(SignType side, GameMapEditor& editor) {
    constexpr float step = sign_parts::kGridStep;
    switch (side) {
        case SignType::Left:
            editor.mapWidth.x -= step;
            break;
        case SignType::Right:
            editor.mapWidth.y += step;
            break;
        case SignType::Up:
            editor.mapHeight.y += step;
            break;
        case SignType::Down:
            editor.mapHeight.x -= step;
            break;
    }
}

}  // namespace

void IslandTile::PlaceNeighbour(engine::GameObject& sign) {
    GameMapEditor& editor = GameConfigOf(world()).gameMapEditor;
    const std::int32_t type = IslandTypeForCount(editor.mapPos.Count(), RandomOf(world()));
    engine::GameObject* tile =
        world().Instantiate(TemplateForType(editor, type), transform().Parent());
    tile->SetName("Islands_" + std::to_string(tile->transform().SiblingIndex()));
    if (const std::optional<SignType> side = SideOf(sign)) {
        tile->transform().SetPosition(sign_parts::CellSold(transform().Position(), *side));
        // The bound moves even when the new tile lies inside it, as the map overview expects.
        WidenBoundFor(*side, editor);
    }
    tile->AddComponent<TileRise>();
}

void IslandTile::JudgeAreaAround() {
    const engine::Vector3 here = transform().Position();
    for (SignType side : {SignType::Down, SignType::Up, SignType::Left, SignType::Right})
        Judge(sign_parts::CellSold(here, side), SignOf(side));
}

void IslandTile::Judge(engine::Vector3 pos, const engine::Ref<engine::GameObject>& trans) {
    const auto* neighbour = GameConfigOf(world()).gameMapEditor.mapPos.Find(pos);
    if (!trans || !neighbour) return;
    world().Destroy(trans.get());
    StartCoroutine(JudgeAreaAroundLater(*neighbour));
}

engine::Routine IslandTile::JudgeAreaAroundLater(engine::Ref<engine::GameObject> tile) {
    co_await engine::Wait(0.1f);
    IslandTile* ctrl = tile ? tile->GetComponent<IslandTile>() : nullptr;
    if (ctrl) ctrl->JudgeAreaAround();
}
