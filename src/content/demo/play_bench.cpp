// Buying the plan through the tiles' own signs, then driving the player by the stick along a
// walk over neighbouring tiles, so the benchmark draws whatever the game's content puts there.
#include "content/demo/play_bench.h"

#include <cmath>
#include <vector>

#include "content/player/stick_steering.h"
#include "content/scene_main.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_script.h"
#include "game/game_manager.h"
#include "npc/npc_move.h"
#include "player/player_ctrl.h"
#include "world/island_tile.h"
#include "world/map_init.h"

namespace content {
namespace {

using engine::Vector3;
using PoolSceneItemType::GOType;

constexpr float kStep = 1.0f / 60;
constexpr float kTileStep = 20;
constexpr int kMostPurchases = 64;
constexpr int kWalkersPerTile = 2;
constexpr float kBurstPeriod = 0.4f;
constexpr int kCoinsPerBurst = 4;
// A leg of the route that takes longer (a building in the way) is given up.
constexpr float kLegSeconds = 8;

std::vector<IslandTile*> Tiles(const engine::World& world) {
    std::vector<IslandTile*> tiles;
    GameManager* manager = FindGameService<GameManager>(world);
    if (!manager || !manager->mapInit) return tiles;
    const engine::Transform& root = manager->mapInit->transform();
    for (int i = 1; i < root.ChildCount(); ++i) {
        if (auto* ctrl = root.GetChild(i)->gameObject().GetComponent<IslandTile>())
            tiles.push_back(ctrl);
    }
    return tiles;
}

// Buys one shown sign as its last payment step would; false when none is shown.
bool BuyOneSign(const engine::World& world) {
    for (IslandTile* ctrl : Tiles(world)) {
        for (auto side : {SignTypeSpace::SignType::Left, SignTypeSpace::SignType::Right,
                          SignTypeSpace::SignType::Up, SignTypeSpace::SignType::Down}) {
            engine::GameObject* sign = ctrl->SignOf(side).get();
            if (!sign || !sign->ActiveSelf()) continue;
            sign->SetActive(false);
            ctrl->PlaceNeighbour(*sign);
            return true;
        }
    }
    return false;
}

void Run(engine::World& world, float seconds) {
    for (float t = 0; t < seconds; t += kStep)
        world.Step(kStep);
}

// A walk from the first tile over neighbouring tiles that reaches every tile, stepping back
// the way it came where a branch ends.
std::vector<Vector3> RouteOver(const std::vector<Vector3>& tiles) {
    std::vector<Vector3> route;
    std::vector<bool> seen(tiles.size(), false);
    auto visit = [&](auto& self, std::size_t at) -> void {
        seen[at] = true;
        route.push_back(tiles[at]);
        for (std::size_t next = 0; next < tiles.size(); ++next) {
            Vector3 d = tiles[next] - tiles[at];
            bool neighbour = std::fabs(std::fabs(d.x) + std::fabs(d.z) - kTileStep) < 0.01f;
            if (seen[next] || !neighbour) continue;
            self(self, next);
            route.push_back(tiles[at]);
        }
    };
    if (!tiles.empty()) visit(visit, 0);
    return route;
}

// Drives the benchmark's moving parts each frame: the player's stick and the coins.
class PlayBenchDriver : public engine::Component {
public:
    std::vector<Vector3> route;

    void Update() override {
        float now = static_cast<float>(world().clock().time);
        Steer(now);
        if (now >= nextBurst_) {
            nextBurst_ = now + kBurstPeriod;
            ThrowCoins();
        }
    }

private:
    void Steer(float now) {
        GameManager* manager = FindGameService<GameManager>(world());
        engine::GameObject* player = manager ? manager->player.get() : nullptr;
        auto* ctrl = player ? player->GetComponent<PlayerCtrl>() : nullptr;
        if (!ctrl || route.empty()) return;
        Vector3 at = player->transform().Position();
        Vector3 goal = route[leg_ % route.size()];
        Vector3 flat{goal.x - at.x, 0, goal.z - at.z};
        if (flat.Magnitude() < 1 || now - legStart_ > kLegSeconds) {
            ++leg_;
            legStart_ = now;
            return;
        }
        engine::HoldStick(world(), StickToward(*ctrl, flat.Normalized()), kStep / 2);
    }

    void ThrowCoins() {
        GameManager* manager = FindGameService<GameManager>(world());
        auto* pool = FindGameService<SceneItemManager>(world());
        if (!manager || !manager->player || !pool) return;
        Vector3 at = manager->player->transform().Position();
        for (int i = 0; i < kCoinsPerBurst; ++i) {
            engine::GameObject* coin = pool->GetPoolSceneItem(GOType::MoneyBorn);
            float a = static_cast<float>(burst_ * kCoinsPerBurst + i) * 1.7f;
            Vector3 out{std::cos(a), 0, std::sin(a)};
            coin->transform().SetPosition(at + out * 2.5f + Vector3{0, 1, 0});
            coin->SetActive(true);
            if (auto* body = coin->GetComponent<engine::Rigidbody>())
                body->velocity = out * 2 + Vector3{0, 5, 0};
        }
        ++burst_;
    }

    std::size_t leg_ = 0;
    float legStart_ = 0, nextBurst_ = 0;
    int burst_ = 0;
};

// People on every tile besides those the game keeps around the player; they walk by themselves.
void AddWalkers(const engine::World& world, const std::vector<IslandTile*>& tiles) {
    auto* pool = FindGameService<SceneItemManager>(world);
    if (!pool) return;
    for (IslandTile* tile : tiles) {
        for (int i = 0; i < kWalkersPerTile; ++i) {
            engine::GameObject* person = pool->GetPoolSceneItem(GOType::Npc);
            person->transform().SetPosition(tile->transform().Position() +
                                            Vector3{i == 0 ? -3.0f : 3.0f, 0, 2});
            if (auto* move = person->GetComponent<NPCMove>()) move->landCtrl = tile;
            person->SetActive(true);
        }
    }
}

}  // namespace

bool LoadPlayBench(engine::World& world) {
    if (!engine::World::HasScene(kGameScene)) {
        engine::Log::Error("render benchmark: the game scene is not registered");
        return false;
    }
    // The game scene the launcher loaded is played on, as the game plays it.
    if (!world.FindScene(kGameScene)) world.LoadScene(kGameScene);
    Run(world, 0.5f);
    for (int i = 0; i < kMostPurchases && BuyOneSign(world); ++i)
        Run(world, 0.4f);
    std::vector<IslandTile*> tiles = Tiles(world);
    std::vector<Vector3> places;
    places.reserve(tiles.size());
    for (const IslandTile* ctrl : tiles)
        places.push_back(ctrl->transform().Position());
    engine::Log::Info("render benchmark: " + std::to_string(tiles.size()) + " tiles bought");
    world.CreateObject("PlayBench")->AddComponent<PlayBenchDriver>()->route = RouteOver(places);
    AddWalkers(world, tiles);
    return true;
}

}  // namespace content
