// A pooled coin pickup: it lies still for a moment, flies to the player who comes near, pays a
// random amount through the game manager and goes back to the pool; a coin nobody collects goes
// back by itself. Child 0 is its normal look, child 1 its double-coin look.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/coin_ledger.h"

class Money : public engine::Component {
public:
    // Who threw the coin; set by the thrower as it takes the coin from the pool.
    CoinSource source = CoinSource::Other;
    // How many coins' worth it pays: more than one for the pickups of a capped level-up shower.
    int shares = 1;

    // An idle coin from the world's pool (still inactive), marked as thrown by `source`;
    // nullptr without a pool.
    static engine::GameObject* FromPool(const engine::World& world, CoinSource source);
    // Where a pickup thrown towards `wanted` lands: there above the island, and above `ground`
    // (a spot the player stands on) where the sea lies below, as nobody could walk to it there.
    static engine::Vector3 LandingSpot(engine::Vector3 wanted, engine::Vector3 ground);

    void OnEnable() override;
    engine::Routine CoinMove();
    // Back to the pool, collider on again.
    void Destroy();

private:
    void ShowLook();
    void FlyToPlayer(const engine::Transform& player);
    // The looks turn round while the coin flies; only the looks, so its body lands as before.
    void Spin(bool on);
    void Collect();

    bool spinning_ = false;
};
