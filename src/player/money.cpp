// The coin's life: wait, attract, collect or expire.
#include "player/money.h"

#include <algorithm>
#include <cstdint>

#include "core/audio_manager.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"

namespace {

// A coin left alone lives about 10.75 s: 0.75 s of rest, then 100 checks 0.1 s apart.
constexpr float kRestSeconds = 0.75f;
constexpr int kChecks = 100;
constexpr float kCheckPeriod = 0.1f;
// Inside 3 units the coin starts flying, inside 1 it pays. Collecting must stay the smaller
// distance, or a coin would pay without having been drawn in.
constexpr float kAttractDistance = 3;
constexpr float kCollectDistance = 1;
// The looks' own turn, standing on their rim, and the two turns of a flight.
constexpr engine::Vector3 kStanding{90, 0, 0};
constexpr float kSpinSeconds = 0.5f;

// A coin without a box collider is left as it is.
void SetBoxCollider(engine::GameObject& coin, bool on) {
    if (auto* box = coin.GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

// Casts a ray straight down from the wanted spot. Hitting nothing counts the same as hitting the
// sea. The wanted height is kept either way: wanted {12, 2, 5} over the sea with ground {3, 0, 4}
// gives {3, 2, 4}.
engine::Vector3 Money::LandingSpot(engine::Vector3 wanted, engine::Vector3 ground) {
    engine::RaycastHit below;
    const bool overIsland = engine::Physics::Raycast(wanted, engine::Vector3::Down(),
                                                     engine::Physics::kInfinity, below) &&
                            below.gameObject->Name() != "Sea";
    return overIsland ? wanted : engine::Vector3{ground.x, wanted.y, ground.z};
}

engine::GameObject* Money::FromPool(const engine::World& world, CoinSource source) {
    auto* pool = GameService<SceneItemManager>(world);
    if (!pool) return nullptr;
    engine::GameObject* coin = pool->GetPoolSceneItem(SceneItemManager::GOType::MoneyBorn);
    // Set on every take, since Destroy puts the source back to Other.
    if (auto* money = coin->GetComponent<Money>()) money->source = source;
    return coin;
}

// Runs on each activation, so a coin reused from the pool starts its wait afresh and picks its
// look for the coin factor of that moment.
void Money::OnEnable() {
    StartCoroutine(CoinMove());
    ShowLook();
}

void Money::ShowLook() {
    const GameManager* manager = GameService<GameManager>(world());
    const bool doubled = manager && manager->State().CoinFactor() != 1;
    if (engine::Transform* normal = transform().GetChild(0))
        normal->gameObject().SetActive(!doubled);
    if (engine::Transform* gold = transform().GetChild(1)) gold->gameObject().SetActive(doubled);
}

// The distance is measured once per check, before any flight starts. A coin 2.5 units away
// therefore only starts flying in this pass and is collected by a later check that finds it within
// 1 unit; one found at 0.8 does both in the same pass.
engine::Routine Money::CoinMove() {
    co_await engine::Wait(kRestSeconds);
    for (int i = 0; i < kChecks; ++i) {
        const GameManager* manager = GameService<GameManager>(world());
        if (manager && manager->player) {
            const engine::Transform& player = manager->player->transform();
            const float d = engine::Vector3::Distance(transform().Position(), player.Position());
            // Repeated at each check in range, so the flight is aimed anew at where the player
            // stands now.
            if (d < kAttractDistance) FlyToPlayer(player);
            if (d < kCollectDistance) {
                Collect();
                // Collect has already returned the coin to the pool; going on would check it again
                // and return it twice.
                co_return;
            }
        }
        co_await engine::Wait(kCheckPeriod);
    }
    Destroy();
}

// Stops what is left of the throw and turns the collider off, so that only the tween steers the
// coin. The collider stays off until Destroy turns it on again.
void Money::FlyToPlayer(const engine::Transform& player) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->velocity = engine::Vector3::Zero();
    SetBoxCollider(gameObject(), false);
    engine::Tweens::Move(transform(), player.Position(), 0.25f);
    // Checks come every 0.1 s but the spin lasts 0.5 s; without this guard each check would start
    // it over.
    if (!spinning_) Spin(true);
}

void Money::Spin(bool on) {
    spinning_ = on;
    for (engine::Transform* look : transform().Children()) {
        // The old turn has to end before the angles are set, or it would go on turning the look
        // away from its standing pose.
        engine::Tweens::Kill(look->gameObject());
        look->SetLocalEulerAngles(kStanding);
        if (on) engine::Tweens::RotateBy(*look, {0, 720, 0}, kSpinSeconds);
    }
}

void Money::Collect() {
    if (GameManager* manager = GameService<GameManager>(world())) {
        // Multiplied in 64 bits and capped before the cast to int, so large shares cannot
        // overflow. A roll of 20 with 3 shares and a factor of 2 pays 120.
        const std::int64_t amount = std::int64_t{RandomOf(world()).RangeInclusive(11, 29)} *
                                    shares * manager->State().CoinFactor();
        manager->State().ChangeCoins(static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX)),
                                     source);
    }
    AudioManager::Cue(world(), AudioManager::SoundType::EFFECT04);
    Destroy();
}

// Nothing is deleted here: the object is reused, so all that a flight or a thrower changed is put
// back. FromPool sets only the source, so shares left above 1 would carry over to the next coin.
void Money::Destroy() {
    Spin(false);
    if (auto* pool = GameService<SceneItemManager>(world())) pool->AddPool(&gameObject());
    SetBoxCollider(gameObject(), true);
    source = CoinSource::Other;
    shares = 1;
}
