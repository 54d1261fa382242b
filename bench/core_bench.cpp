// Costs of the game core's hot paths: one pooled coin handed out and taken back, and a coin
// change travelling through the event center to its listeners.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/add_game_service.h"
#include "core/game_config.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "core/signal.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace {

// A configuration with the one pool kind the benchmark takes, and the pool, as content would put
// them in.
SceneItemManager& BenchPool(engine::World& world) {
    auto vars = std::make_unique<GameConfig>();
    vars->goPoolInfos = {{PoolSceneItemType::GOType::MoneyBorn, "BenchCoin"}};
    OwnGameService(world, std::move(vars));
    return *AddGameService<SceneItemManager>(world, "SceneItemManager");
}

void BM_PoolTakeAndReturn(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::World::RegisterTemplate("BenchCoin", [](engine::GameObject&) {});
    engine::World world;
    SceneItemManager& pool = BenchPool(world);
    // A pool as full as a coin burst leaves it.
    for (int i = 0; i < state.range(0); ++i)
        pool.AddPool(pool.GetPoolSceneItem(PoolSceneItemType::GOType::MoneyBorn));
    for (auto _ : state) {
        engine::GameObject* coin = pool.GetPoolSceneItem(PoolSceneItemType::GOType::MoneyBorn);
        coin->SetActive(true);
        pool.AddPool(coin);
    }
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(10)->Arg(200);

struct Counter {
    long total = 0;
    void Add(int v) { total += v; }
};

void BM_BroadcastCoinChange(benchmark::State& state) {
    Signal<int> coinsGained;
    Counter counters[3];
    std::vector<Connection> connections;
    for (Counter& c : counters)
        connections.push_back(coinsGained.Connect(&c, &Counter::Add));
    for (auto _ : state)
        coinsGained.Broadcast(10);
    benchmark::DoNotOptimize(counters[0].total);
}
BENCHMARK(BM_BroadcastCoinChange);

}  // namespace
