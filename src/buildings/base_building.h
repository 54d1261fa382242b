// The base of every interactive structure on a tile (houses, the store, cars, the garage, the
// nightclub): the scene-set points, the two ways buildings pay (a burst of pushed coins or a
// scatter of lying ones), the lock countdown on the "FengSuo" sign, and the state the game's
// state dump reads. Buildings never watch the player: the player's trigger handler sends them
// by-name messages; those that carry the trigger pass it as engine::Ref<engine::GameObject>.
#pragma once

#include <string_view>
#include <vector>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/coin_ledger.h"

namespace engine {
class Animator;
}

class BaseBuilding : public engine::Component {
public:
    ThingSpace::BuildingType buildingType = ThingSpace::BuildingType::NONE;
    std::vector<engine::Ref<engine::GameObject>> interactivityTrans;
    engine::Ref<engine::GameObject> playerPosTrans;
    engine::Ref<engine::GameObject> cameraPosTrans;
    engine::Ref<engine::GameObject> mainUI;

    void Start() override;

    // One of "idle", "forcing", "locked", "open", "driven".
    virtual std::string_view StateName() const;
    // The number the lock sign shows, 0 while no countdown runs.
    int LockSecondsLeft() const { return activeLocks > 0 ? lockShown : 0; }

    // A coin from the pool at `at`, pushed once up and to a random side.
    static void CoinBurst(const engine::World& world, engine::Vector3 at, CoinSource source);
    // A coin from the pool lying at `at`.
    static void CoinScatter(const engine::World& world, engine::Vector3 at, CoinSource source);
    // Three batches of five coin bursts from `spot`, 0.3 s apart, ending 0.3 s after the last;
    // `holdPlayer` keeps the player on the spot while they fly.
    static engine::Routine BurstBatches(const engine::World& world,
                                        engine::Ref<engine::GameObject> spot, bool holdPlayer,
                                        CoinSource source);

protected:
    // The child at `path`; a missing one is logged as an error naming the building and the path.
    engine::GameObject* Child(std::string_view path) const;
    // Shows or hides the child at `path`, when there is one.
    void ShowChild(std::string_view path, bool show) const;
    // The door (or trunk) animator's "Open", on `holder`; opening also enables the animator.
    static void SetOpen(engine::GameObject& holder, bool open);
    // The scene-set point `index` of interactivityTrans, or nullptr with a named error.
    engine::GameObject* Point(std::size_t index) const;
    void SetPlayerAnimateEvent(int value) const;

    // The lock: the door closes and "FengSuo" counts down from LockSeconds() - 1 to 00, one
    // number a second; BeforeLock runs first, AfterLock when the time is up.
    engine::Routine InitBorn();
    virtual int LockSeconds() const { return 50; }
    virtual void BeforeLock() {}
    virtual void AfterLock() {}

    bool forcing = false;

private:
    void ShowLockTime(int shown, int total);

    int activeLocks = 0;
    int lockShown = 0;
};
