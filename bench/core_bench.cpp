// Costs of the game core's hot paths: one pooled coin handed out and taken back, and a coin
// change travelling through the event center to its listeners.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/event_center.h"
#include "core/game_config.h"
#include "core/scene_item_manager.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace {

void UsePoolVars() {
    GameConfig::Unload();
    GameConfig::SetSource([] {
        auto vars = std::make_unique<GameConfig>();
        vars->goPoolInfos = {{PoolSceneItemType::GOType::MoneyBorn, "BenchCoin"}};
        return vars;
    });
}

void BM_PoolTakeAndReturn(benchmark::State& state) {
    engine::Log::SetEcho(false);
    UsePoolVars();
    engine::World::RegisterTemplate("BenchCoin", [](engine::GameObject&) {});
    engine::World world;
    SceneItemManager& pool = *SceneItemManager::Instance();
    // A pool as full as a coin burst leaves it.
    for (int i = 0; i < state.range(0); ++i)
        pool.AddPool(pool.GetPoolSceneItem(PoolSceneItemType::GOType::MoneyBorn));
    for (auto _ : state) {
        engine::GameObject* coin = pool.GetPoolSceneItem(PoolSceneItemType::GOType::MoneyBorn);
        coin->SetActive(true);
        pool.AddPool(coin);
    }
    GameConfig::Unload();
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(10)->Arg(200);

struct Counter {
    long total = 0;
    void Add(int v) { total += v; }
};

void BM_BroadcastCoinChange(benchmark::State& state) {
    EventCenter::Clear();
    Counter counters[3];
    for (Counter& c : counters)
        EventCenter::AddListener(EventType::MoneyAdd, CallBack<int>(&c, &Counter::Add));
    for (auto _ : state)
        EventCenter::Broadcast(EventType::MoneyAdd, 10);
    benchmark::DoNotOptimize(counters[0].total);
    EventCenter::Clear();
}
BENCHMARK(BM_BroadcastCoinChange);

}  // namespace
