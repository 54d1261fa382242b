// Selling furniture at the store: a copy of a furniture template flies from the player into the
// store and pays when it arrives. The count never goes below zero, and a second start while a
// sale runs adds nothing: the running sale goes on while the player stays.
#include <algorithm>

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"
#include "player/furniture.h"
#include "player/player_event.h"

namespace {

constexpr float kPeriod = 0.3f;
constexpr float kFlight = 0.5f;
constexpr int kTemplatesOffered = 5;
constexpr int kSellMission = 4;

// Clears the flag however the sale ends, also when the player object is deactivated.
class SellingGuard {
public:
    explicit SellingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~SellingGuard() { flag_ = false; }
    SellingGuard(const SellingGuard&) = delete;
    SellingGuard& operator=(const SellingGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

engine::Routine PlayerEvent::FurnitureSellAction(engine::Ref<engine::GameObject> target) {
    if (selling || !target) co_return;
    const SellingGuard guard(selling);
    while (sellingFurniture) {
        GameState* state = GameStateOf(world());
        if (!state || state->FurnitureCount() <= 0 || !target) co_return;
        // A piece that cannot be shown is kept rather than sold unpaid.
        if (!SellPiece(target->transform().Position())) co_return;
        state->TakeFurniture();
        if (state->FurnitureCount() == 0) sellingFurniture = false;
        co_await engine::Wait(kPeriod);
    }
}

bool PlayerEvent::SellPiece(engine::Vector3 dropPoint) {
    const std::vector<std::string>& templates = GameConfigOf(world()).gameMapEditor.furniture;
    const int offered = std::min(kTemplatesOffered, static_cast<int>(templates.size()));
    if (offered == 0) {
        engine::Log::Error("no furniture templates to sell");
        return false;
    }
    const std::string& name = templates[RandomOf(world()).Range(0, offered)];
    if (!engine::World::HasTemplate(name)) {
        engine::Log::Error("furniture template \"" + name + "\" is missing");
        return false;
    }
    engine::GameObject* copy = world().Instantiate(name);
    // The copy is only a display and must not act as loot.
    if (auto* piece = copy->GetComponent<Furniture>()) copy->RemoveComponent(piece);
    copy->SetActive(true);
    copy->transform().SetLocalScale(engine::Vector3::One());
    copy->transform().SetPosition(transform().Position() + engine::Vector3::Up());
    // The tween's own target: it completes only while the copy lives.
    engine::Tweens::Move(copy->transform(), dropPoint, kFlight).OnComplete([copy] {
        if (GameState* state = GameStateOf(copy->world()))
            state->ChangeCoins(RandomOf(copy->world()).RangeInclusive(10, 39), CoinSource::Sales);
        copy->world().Destroy(copy);
        if (GameEvents* events = GameService<GameEvents>(copy->world()))
            events->missionProgress.Broadcast(kSellMission, 1);
    });
    return true;
}
