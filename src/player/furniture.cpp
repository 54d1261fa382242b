// The piece's attraction: while the player is near, routines pull it along every 0.1 s until one
// finds the player within reach; hiding the piece ends them all, so it is counted once.
#include "player/furniture.h"

#include "core/game_events.h"
#include "core/game_services.h"
#include "core/saturating.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"

namespace {

constexpr float kNoticeDistance = 5;
constexpr float kCollectDistance = 1;
constexpr float kFirstWait = 0.3f;
constexpr float kCheckPeriod = 0.1f;
constexpr int kChecks = 100;
constexpr float kFlight = 0.25f;
constexpr int kFurnitureMission = 3;

const engine::Transform* Player(const engine::World& world) {
    const GameManager* manager = GameService<GameManager>(world);
    return manager && manager->player ? &manager->player->transform() : nullptr;
}

float DistanceToPlayer(const engine::Transform& piece) {
    const engine::Transform* player = Player(piece.gameObject().world());
    return player ? engine::Vector3::Distance(piece.Position(), player->Position()) : 1e30f;
}

}  // namespace

void Furniture::Awake() {
    oldPos = transform().Position();
}

void Furniture::OnEnable() {
    // A pull still running from the last time it was collected would drag it off its place.
    engine::Tweens::Kill(gameObject());
    transform().SetPosition(oldPos);
}

void Furniture::Update() {
    if (DistanceToPlayer(transform()) < kNoticeDistance) StartCoroutine(CoinMove());
}

engine::Routine Furniture::CoinMove() {
    co_await engine::Wait(kFirstWait);
    for (int i = 0; i < kChecks; ++i) {
        if (DistanceToPlayer(transform()) < kNoticeDistance)
            engine::Tweens::Move(transform(), Player(world())->Position(), kFlight);
        if (Collect()) co_return;
        co_await engine::Wait(kCheckPeriod);
    }
}

bool Furniture::Collect() {
    if (DistanceToPlayer(transform()) >= kCollectDistance) return false;
    if (GameState* state = GameStateOf(world())) state->AddFurniture();
    gameObject().SetActive(false);
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->missionProgress.Broadcast(kFurnitureMission, 1);
    return true;
}
