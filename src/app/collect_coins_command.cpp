// One walk per coin, each given what is left of the command's time.
#include "app/collect_coins_command.h"

#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "player/money.h"

namespace app {
namespace {

// Each Run call works on the coin and walk leg kept from the last one. When that coin is gone or
// inactive, NearestCoin measures from where the player stands now, and a fresh leg starts toward
// its pick. The command is Done once that search finds nothing closer than this reach.
constexpr float kReach = 20;

engine::GameObject* NearestCoin(engine::World& world, engine::Vector3 from) {
    engine::GameObject* nearest = nullptr;
    float best = kReach;
    for (const auto& scene : world.Scenes()) {
        for (const engine::Transform* root : scene->Roots()) {
            for (Money* coin : root->gameObject().GetComponentsInChildren<Money>()) {
                const float d = engine::Vector3::Distance(from, coin->transform().Position());
                // Starting best at kReach makes the limit exclusive: coins at 25, 12 and 7 leave
                // best at 20, 12, then 7. On a tie the first found stays.
                if (d < best) best = d, nearest = &coin->gameObject();
            }
        }
    }
    return nearest;
}

}  // namespace

CommandStatus CollectCoinsCommand::Run(engine::World& world, std::string& error) {
    const double now = world.clock().time;
    if (!startedAt_) startedAt_ = now;
    const GameManager* manager = FindGameService<GameManager>(world);
    if (!manager || !manager->player) {
        error = "no player is walking";
        return CommandStatus::Failed;
    }
    if (!coin_ || !coin_->ActiveInHierarchy()) {
        coin_ = NearestCoin(world, manager->player->transform().Position());
        if (!coin_) return CommandStatus::Done;
        // With a timeout of 30 and 12 s gone, the leg gets 18. A negative rest never walks, since
        // the check below fails first.
        const float left = timeout_ - static_cast<float>(now - *startedAt_);
        engine::Ref<engine::GameObject> coin = coin_;
        leg_ = std::make_unique<WalkCommand>(
            [coin](engine::World&, std::string&) { return coin.get(); }, left);
    }
    if (now - *startedAt_ > static_cast<double>(timeout_)) {
        error = "coins still lying after " + std::to_string(timeout_) + " s";
        return CommandStatus::Failed;
    }
    const CommandStatus walked = leg_->Run(world, error);
    if (walked == CommandStatus::Failed) error = "collecting coins: " + error;
    // Standing on a coin that is not yet ready to fly: wait for it there.
    return walked == CommandStatus::Failed ? walked : CommandStatus::Running;
}

}  // namespace app
