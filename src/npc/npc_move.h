// A person wandering on an island tile: it walks ahead, turns now and then at random, turns
// away from the sea and from anything that is not island ground, walks around parked cars,
// flinches and runs when the player hits it, and after the fifth hit falls and goes back to the
// pool. The tile that took it from the pool is `landCtrl` (TileResident).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "world/tile_resident.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

class NPCMove : public TileResident {
public:
    // How far a body keeps from a parked car's side: half its width, arms included.
    static constexpr float kBodyRadius = 0.4f;

    float moveSpeed = 1;
    std::int32_t blood = 100;
    EnemyBehaviorType enemyBehaviorType = EnemyBehaviorType::Move;
    bool isTriggerEvent = true;
    bool beAt = false;

    static void DeclareMessages(engine::MessageTable& t);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // One accepted hit takes `damage` health; ignored while flinching or once fallen.
    void BeAttack(int damage);
    void Die();
    // Leaves the tile's list and goes back to the pool.
    void DestroyThis();
    bool Standing() const override { return enemyBehaviorType != EnemyBehaviorType::Dead; }
    // moveSpeed times the factor of the current behaviour.
    float ChooseSpeed() const;
    void OnMove();
    // The sea probe ahead and the obstacle ray; each turns the person right in a burst.
    void IsOnIsland();
    engine::Routine ChoseRotate();
    engine::Routine BeAttackTime();
    // The body's short red flash when a blow lands.
    engine::Routine HitFlash();
    // A blow pushes the person `distance` units along `away` over a moment, stopping short of
    // the sea and of anything solid.
    engine::Routine KnockBack(engine::Vector3 away, float distance);

private:
    void EndFlash();
    void Turn(float rate);
    // Turns the person off a step that would enter a parked car; whether the step ahead is clear.
    bool KeepClearOfCars(float step);
    void Face(engine::Vector3 heading);
    void ScatterCoins();
    void SetSpeedParameter(float value);
    void LeavePlayerReach();
    // Flat, unit: from the robber towards the person (the person's back when they stand on him).
    engine::Vector3 AwayFromRobber() const;
    // Whether a slide of `step` along `away` would end over the sea or run into something solid
    // or a parked car.
    bool KnockStopped(engine::Vector3 away, float step) const;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::GameObject> probe_;  // "ForwardIsIsland", where the sea probe starts
    // The body's parts and their own colours while a flash tints them.
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Color>> flashed_;
    // While it walks along a car's side: the way it was heading when the car stood in it.
    engine::Vector3 wantedHeading_;
    bool detouring_ = false;
};
