// A person under the player's blows: the flinch, the knock-back and the run, the coins each hit
// knocks out, the fall after the last, and the hand-back to the pool two seconds later.

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "core/level_effects.h"
#include "core/scene_item_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "game/game_manager.h"
#include "game/holds.h"
#include "npc/npc_move.h"
#include "player/follow_camera.h"
#include "player/money.h"
#include "player/player_event.h"
#include "world/car_footprint.h"
#include "world/island_tile.h"

namespace {

constexpr float kFlinchTime = 0.5f;
constexpr float kRunTime = 3;
constexpr float kRunAnimSpeed = 1.5f;
constexpr float kPoolDelay = 2;
constexpr int kFallMission = 5;
// How far a blow and a fall shake the screen, in world units.
constexpr float kBlowShake = 0.12f;
constexpr float kFallShake = 0.3f;
constexpr float kFlashSeconds = 0.12f;
// How far a blow and a fall push the person back, over how long, and how much room it keeps
// from the sea and from what is solid (a parked car stops it at its side).
constexpr float kBlowKnock = 0.8f;
constexpr float kFallKnock = 1.4f;
constexpr float kKnockSeconds = 0.15f;
constexpr float kKnockMargin = 0.5f;
const engine::Color kFlashTint{1, 0.35f, 0.3f};

// Two pickups per blow, one more for every three bat levels beyond the first.
int CoinsPerBlow(const engine::World& world) {
    return level_effects::CoinsPerHit(ReadStateOf(world).LevelOf(Tool::Cudgel));
}

}  // namespace

void NPCMove::BeAttack(int damage) {
    if (beAt || blood <= 0) return;
    StartCoroutine(BeAttackTime());
    StartCoroutine(HitFlash());
    if (animator_) animator_->SetTrigger("BeAttack");
    blood -= damage;
    FollowCamera::ShakeMain(blood <= 0 ? kFallShake : kBlowShake);
    StartCoroutine(KnockBack(AwayFromRobber(), blood <= 0 ? kFallKnock : kBlowKnock));
    if (blood <= 0) {
        Die();
        return;
    }
    ScatterCoins();
}

engine::Routine NPCMove::BeAttackTime() {
    enemyBehaviorType = EnemyBehaviorType::Hit;
    beAt = true;
    co_await engine::Wait(kFlinchTime);
    enemyBehaviorType = EnemyBehaviorType::Run;
    SetSpeedParameter(kRunAnimSpeed);
    beAt = false;
    co_await engine::Wait(kRunTime);
    enemyBehaviorType = EnemyBehaviorType::Move;
    SetSpeedParameter(1);
}

void NPCMove::Die() {
    if (animator_) animator_->SetBool("Die", true);
    AudioManager::Effect(world(), AudioManager::SoundType::PersonDown);
    enemyBehaviorType = EnemyBehaviorType::Dead;
    ScatterCoins();
    LeavePlayerReach();
    Invoke("DestroyThis", kPoolDelay);
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->missionProgress.Broadcast(kFallMission, 1);
}

void NPCMove::DestroyThis() {
    // The tile may already have handed the person back when the player left it.
    if (!gameObject().ActiveSelf()) return;
    if (landCtrl) {
        std::erase_if(landCtrl->spawnedPeople,
                      [this](const auto& person) { return person.get() == &gameObject(); });
    }
    if (auto* pool = GameService<SceneItemManager>(world())) pool->AddPool(&gameObject());
}

void NPCMove::OnDisable() {
    EndFlash();
    LeavePlayerReach();
}

engine::Routine NPCMove::HitFlash() {
    EndFlash();
    for (engine::MeshRenderer* part :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        flashed_.emplace_back(part, part->color);
        part->color = part->color * kFlashTint;
    }
    co_await engine::Wait(kFlashSeconds);
    EndFlash();
}

// A person handed back to the pool mid-flash comes out of it in its own colours.
void NPCMove::EndFlash() {
    for (const auto& [part, color] : flashed_) {
        if (part) part->color = color;
    }
    flashed_.clear();
}

engine::Routine NPCMove::KnockBack(engine::Vector3 away, float distance) {
    float left = distance;
    while (left > 0) {
        co_await engine::NextFrame();
        if (GameHeld(world())) continue;
        const float step = std::min(left, distance / kKnockSeconds * world().clock().StepDelta());
        if (KnockStopped(away, step)) co_return;
        transform().SetPosition(transform().Position() + away * step);
        left -= step;
    }
}

engine::Vector3 NPCMove::AwayFromRobber() const {
    const GameManager* manager = GameService<GameManager>(world());
    const engine::Vector3 from = manager && manager->player
                                     ? manager->player->transform().Position()
                                     : transform().Position() + transform().Forward();
    const engine::Vector3 away = transform().Position() - from;
    const engine::Vector3 flat{away.x, 0, away.z};
    if (flat.SqrMagnitude() > 1e-6f) return flat.Normalized();
    const engine::Vector3 back = -transform().Forward();
    return engine::Vector3{back.x, 0, back.z}.Normalized();
}

bool NPCMove::KnockStopped(engine::Vector3 away, float step) const {
    const engine::Vector3 at = transform().Position();
    engine::RaycastHit hit;
    const engine::Vector3 ahead = at + away * (step + kKnockMargin) + engine::Vector3::Up();
    if (engine::Physics::Raycast(ahead, engine::Vector3::Down(), engine::Physics::kInfinity, hit) &&
        hit.gameObject->Name() == "Sea")
        return true;
    if (const auto* cars = world().FindService<CarFootprints>();
        cars && cars->Holding(at + away * step, kBodyRadius))
        return true;
    const engine::Vector3 waist = at + engine::Vector3::Up() * 0.5f;
    return engine::Physics::Raycast(waist, away, step + kKnockMargin, hit) &&
           !hit.gameObject->CompareTag("IsLand") && !hit.gameObject->CompareTag("Player");
}

void NPCMove::ScatterCoins() {
    const engine::Transform& body = transform();
    for (int i = CoinsPerBlow(world()); i > 0; --i) {
        engine::GameObject* coin = Money::FromPool(world(), CoinSource::People);
        if (!coin) return;
        coin->SetActive(true);
        const float up = RandomOf(world()).Range(1.0f, 3.0f);
        const float ahead = RandomOf(world()).Range(-2.0f, 2.0f);
        const float aside = RandomOf(world()).Range(-2.0f, 2.0f);
        coin->transform().SetPosition(body.Position() + engine::Vector3::Up() * up +
                                      body.Forward() * ahead + body.Right() * aside);
    }
}

void NPCMove::LeavePlayerReach() {
    const GameManager* manager = GameService<GameManager>(world());
    if (!manager || !manager->player) return;
    auto* events = manager->player->GetComponent<PlayerEvent>();
    if (!events) return;
    std::erase_if(events->peopleInReach,
                  [this](const auto& person) { return person.get() == &gameObject(); });
}
