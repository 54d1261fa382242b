// One frame of the game scene at its largest: all 27 tiles restored from a layout record, the
// player walking in a wide circle by the virtual stick, 100 coins lying about the islands and
// the people of the tiles the player walks over. The second measure also fills every tile with
// people, as if the player had stepped onto each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scene_main.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_script.h"
#include "world/expansion_plan.h"
#include "world/island_tile.h"
#include "world/map_init.h"
#include "world/tile_choice.h"

namespace {

constexpr float kFrame = 1 / 60.f;
constexpr std::size_t kCoins = 100;

// The layout of a world where every sign of the plan was bought, in the plan's order.
std::string FullLayoutRecord() {
    std::string record = MapInit::EntryText({.IslandType = 2, .islandPos = {}}) + "/";
    engine::Random random;  // past the count table, types are drawn as a first run draws them
    std::size_t placed = 1;
    for (const PlanRow& row : ExpansionPlan()) {
        record += MapInit::EntryText(
                      {.IslandType = IslandTypeForCount(placed++, random), .islandPos = row.cell}) +
                  "/";
    }
    return record;
}

// Keeps `coins` at kCoins active pickups, scattered over the tiles.
void TopUpCoins(const engine::World& world, std::vector<engine::Ref<engine::GameObject>>& coins) {
    std::erase_if(coins, [](const auto& coin) { return !coin || !coin->ActiveSelf(); });
    while (coins.size() < kCoins) {
        engine::GameObject* coin = GameService<SceneItemManager>(world)->GetPoolSceneItem(
            SceneItemManager::GOType::MoneyBorn);
        coin->transform().SetPosition(
            {RandomOf(world).Range(-40.f, 40.f), 0.3f, RandomOf(world).Range(-60.f, 60.f)});
        coin->SetActive(true);
        coins.emplace_back(coin);
    }
}

// Every tile takes its people, as when the player arrives.
void FillEveryTile() {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    auto* collider = player->GetComponent<engine::Collider>();
    const engine::Transform& map = engine::GameObject::Find("/Map")->transform();
    for (int i = 1; i < map.ChildCount(); ++i) {
        auto* tile = map.GetChild(i)->gameObject().GetComponent<IslandTile>();
        if (tile && tile->spawnedPeople.empty()) tile->OnTriggerEnter(*collider);
    }
}

double WalkingPeople() {
    const engine::Transform& map = engine::GameObject::Find("/Map")->transform();
    double people = 0;
    for (int i = 1; i < map.ChildCount(); ++i) {
        if (auto* tile = map.GetChild(i)->gameObject().GetComponent<IslandTile>()) {
            for (const auto& person : tile->spawnedPeople)
                people += person && person->ActiveInHierarchy();
        }
    }
    return people;
}

void WorldFrames(benchmark::State& state, bool peopleEverywhere) {
    const auto saveDir =
        std::filesystem::temp_directory_path() / ("isleheist-bench-" + std::to_string(::getpid()));
    engine::Log::SetEcho(false);
    engine::Prefs::Open(saveDir);
    engine::Prefs::SetString("mapInfo", FullLayoutRecord());
    engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
    content::RegisterContent();
    {
        engine::World world;
        world.LoadScene(content::kGameScene);
        for (int i = 0; i < 60; ++i)
            world.Step(kFrame);
        if (peopleEverywhere) FillEveryTile();
        std::vector<engine::Ref<engine::GameObject>> coins;
        float angle = 0;
        for (auto _ : state) {
            angle += 0.5f * kFrame;  // a circle of about ten units at full speed
            engine::HoldStick(world, {std::cos(angle), std::sin(angle)}, 1e-3f);
            TopUpCoins(world, coins);
            world.Step(kFrame);
        }
        state.counters["coins"] = static_cast<double>(coins.size());
        state.counters["people"] = WalkingPeople();
        state.counters["playerDistance"] = static_cast<double>(
            engine::GameObject::FindWithTag("Player")->transform().Position().Magnitude());
        state.counters["tiles"] =
            static_cast<double>(engine::GameObject::Find("/Map")->transform().ChildCount() - 1);
        world.Shutdown();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(saveDir);
}
void BM_WorldFrame(benchmark::State& state) {
    WorldFrames(state, false);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldFramePeopleOnEveryTile(benchmark::State& state) {
    WorldFrames(state, true);
}
BENCHMARK(BM_WorldFramePeopleOnEveryTile)->Unit(benchmark::kMicrosecond);

}  // namespace
