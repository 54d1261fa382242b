// People around the player: the tile takes four from the pool when the player arrives, tops
// them up every 5 s while the player stays, and hands them all back when the player leaves.
#include "core/game_random.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "world/island_tile.h"
#include "world/tile_resident.h"

namespace {

constexpr int kPeoplePerTile = 4;
constexpr float kTopUpPeriod = 5;

bool IsPlayer(const engine::Collider& other) {
    return other.gameObject().CompareTag("Player");
}

}  // namespace

void IslandTile::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    TakePeople(kPeoplePerTile);
    // Set before the coroutine starts, because its loop tests the flag first and would otherwise
    // end without a single top-up.
    keepingPeople = true;
    StartCoroutine(KeepPeopleAround());
}

void IslandTile::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    // Left set, the flag would let the loop refill the list after the people have gone back.
    keepingPeople = false;
    ReturnPeople();
}

engine::Routine IslandTile::KeepPeopleAround() {
    while (keepingPeople) {
        const int count = static_cast<int>(spawnedPeople.size());
        // Takes only the shortfall: with three people listed, 4 - 3 = 1 is taken. The pass right
        // after the player's arrival usually finds four and takes none.
        if (count < kPeoplePerTile) TakePeople(kPeoplePerTile - count);
        co_await engine::Wait(kTopUpPeriod);
    }
}

void IslandTile::TakePeople(int count) {
    auto* pool = GameService<SceneItemManager>(world());
    if (!pool) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* person = pool->GetPoolSceneItem(PoolSceneItemType::GOType::Npc);
        person->SetActive(true);
        // Without spawn points, or when the picked one is empty, the person is still used and
        // keeps its present position.
        if (!personSpawnPoints.empty()) {
            const int pick = RandomOf(world()).Range(0, static_cast<int>(personSpawnPoints.size()));
            if (const auto& spot = personSpawnPoints[static_cast<std::size_t>(pick)]) {
                person->transform().SetPosition(spot->transform().Position());
            }
        }
        if (auto* resident = person->GetComponent<TileResident>()) resident->landCtrl = this;
        // Listed even without a TileResident, since ReturnPeople hands back only those in this
        // list.
        spawnedPeople.emplace_back(person);
    }
}

void IslandTile::ReturnPeople() {
    auto* pool = GameService<SceneItemManager>(world());
    for (const auto& person : spawnedPeople) {
        if (person && pool) pool->AddPool(person.get());
    }
    // Emptied even when no pool was found, so the next visit starts counting from zero and nobody
    // is handed back twice.
    spawnedPeople.clear();
}
