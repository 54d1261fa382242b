// A person's life on the tile: the pop-in and reset when it is taken from the pool, the walking
// step and the way around parked cars, the two probes that keep it off the sea and away from
// obstacles, and the wandering.
#include "npc/npc_move.h"

#include <cmath>
#include <cstdlib>

#include "core/game_random.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"
#include "game/holds.h"
#include "world/car_footprint.h"

namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopTime = 0.2f;
constexpr int kFreshBlood = 50;
// The walking step is per frame, not per second.
constexpr float kStepPerFrame = 0.005f;
constexpr float kSeaTurnRate = 50;
constexpr float kObstacleTurnRate = 10;
constexpr float kObstacleRayHeight = 0.1f;
constexpr int kWanderSteps = 19;
constexpr float kWanderDegreesPerStep = 30 * 0.05f;

}  // namespace

void NPCMove::DeclareMessages(engine::MessageTable& t) {
    t.Add("BeAttack", &NPCMove::BeAttack);
    t.Add("DestroyThis", &NPCMove::DestroyThis);
}

void NPCMove::Awake() {
    animator_ = GetComponent<engine::Animator>();
    if (engine::Transform* probe = transform().Find("ForwardIsIsland"))
        probe_ = &probe->gameObject();
}

void NPCMove::OnEnable() {
    // A fall's pending hand-back belongs to the life before: a person taken again from the pool
    // within those two seconds must not be pooled in the middle of its new walk.
    CancelInvoke("DestroyThis");
    engine::Ref<NPCMove> self = this;
    engine::Tweens::Scale(transform(), kPopScale, kPopTime)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (self) self->transform().SetLocalScale(engine::Vector3::One());
        });
    if (animator_) animator_->SetBool("Die", false);
    StartCoroutine(ChoseRotate());
    beAt = false;
    detouring_ = false;
    blood = kFreshBlood;
    enemyBehaviorType = EnemyBehaviorType::Move;
    SetSpeedParameter(ChooseSpeed());
}

void NPCMove::Update() {
    const bool paused = GameHeld(world());
    if (animator_) animator_->speed = paused ? 0.0f : 1.0f;
    if (paused || blood <= 0) return;
    OnMove();
    IsOnIsland();
}

float NPCMove::ChooseSpeed() const {
    switch (enemyBehaviorType) {
        case EnemyBehaviorType::Move:
            return moveSpeed;
        case EnemyBehaviorType::Hit:
            return moveSpeed * 0.5f;
        case EnemyBehaviorType::Dead:
        case EnemyBehaviorType::Idle:
            return 0;
        case EnemyBehaviorType::Run:
            return moveSpeed * 2;
    }
    return moveSpeed;
}

void NPCMove::OnMove() {
    if (!isTriggerEvent) return;
    const float step = ChooseSpeed() * kStepPerFrame;
    if (KeepClearOfCars(step)) transform().Translate(engine::Vector3::Forward() * step);
}

// A step into a parked car turns the person along the car's side, and it takes the way it was
// heading again as soon as that way is free, so it goes round the car rather than off at an
// angle. A car parked again where someone stands shoves them out of its way.
bool NPCMove::KeepClearOfCars(float step) {
    const CarFootprints* cars = world().FindService<CarFootprints>();
    if (!cars) return true;
    if (const CarFootprint* under = cars->Holding(transform().Position(), kBodyRadius))
        transform().SetPosition(under->NearestOutside(transform().Position(), kBodyRadius));
    const engine::Vector3 at = transform().Position();
    if (detouring_ && !cars->Holding(at + wantedHeading_ * step, kBodyRadius)) {
        Face(wantedHeading_);
        detouring_ = false;
    }
    const engine::Vector3 heading = transform().Forward();
    const CarFootprint* car = cars->Holding(at + heading * step, kBodyRadius);
    if (!car) return true;
    if (!detouring_) {
        wantedHeading_ = heading;
        detouring_ = true;
    }
    Face(car->AlongSide(at, heading, kBodyRadius));
    // Two cars side by side can leave no way along either: it waits for the next turn.
    return !cars->Holding(at + transform().Forward() * step, kBodyRadius);
}

void NPCMove::Face(engine::Vector3 heading) {
    transform().SetRotation(engine::Quaternion::LookRotation(heading));
}

void NPCMove::IsOnIsland() {
    engine::RaycastHit hit;
    if (probe_) {
        if (engine::Physics::Raycast(probe_->transform().Position(), engine::Vector3::Down(),
                                     engine::Physics::kInfinity, hit) &&
            hit.gameObject->Name() == "Sea") {
            Turn(kSeaTurnRate);
        }
    }
    const engine::Vector3 eye = transform().Position() + engine::Vector3::Up() * kObstacleRayHeight;
    if (engine::Physics::Raycast(eye, transform().Forward(), engine::Physics::kInfinity, hit) &&
        !hit.gameObject->CompareTag("IsLand")) {
        Turn(kObstacleTurnRate);
    }
}

// A burst of small right turns: before each step a fresh bound from 20 to 179 is drawn, and
// the burst ends once the steps made reach it. The steps are summed into one rotation.
void NPCMove::Turn(float rate) {
    // A turn away from the sea or a wall sets a new way: the one before a car is forgotten.
    detouring_ = false;
    int steps = 0;
    while (steps < RandomOf(world()).Range(20, 180))
        ++steps;
    transform().Rotate({0, rate * world().clock().StepDelta() * static_cast<float>(steps), 0});
}

engine::Routine NPCMove::ChoseRotate() {
    while (true) {
        if (GameHeld(world())) {
            co_await engine::Wait(1);
            continue;
        }
        const int direction = RandomOf(world()).Range(-2, 3);
        const float pause = static_cast<float>(std::abs(direction)) * 0.01f + 0.05f;
        for (int i = 0; i < kWanderSteps; ++i) {
            transform().Rotate({0, kWanderDegreesPerStep * static_cast<float>(direction), 0});
            SetSpeedParameter(ChooseSpeed());
            co_await engine::Wait(pause);
        }
        co_await engine::Wait(3.0f * static_cast<float>(RandomOf(world()).Range(1, 3)));
    }
}

void NPCMove::SetSpeedParameter(float value) {
    if (animator_) animator_->SetFloat("Speed", value);
}
