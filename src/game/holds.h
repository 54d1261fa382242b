// Who holds the game still. Every pause has an owner (a panel, the player's interaction, a
// pickup's camera flight, the map overview): the game is paused while any hold is taken. The
// open modal panels are the holds whose owners are panels, in the order they were taken.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

using HoldId = std::uint64_t;

class Holds {
public:
    struct Hold {
        HoldId id = 0;
        engine::Ref<engine::Component> owner;
        std::string name;
    };

    // `owner`'s hold, named for the dump and the log; an owner that holds already keeps its
    // hold and gets its id again.
    HoldId Take(engine::Component& owner, std::string name);
    // Ends the hold `id`. A hold released already (or id 0) is left alone; a hold of another
    // owner is a broken invariant: it fails a check and stays taken.
    void Release(HoldId id, const engine::Component& by);

    // A hold whose owner was destroyed no longer counts.
    bool Any() const;
    // The owners' names, the oldest hold first.
    std::vector<std::string> Names() const;
    // The holds of living owners, the oldest first.
    std::vector<const Hold*> Taken() const;

private:
    void DropDead();

    std::vector<Hold> holds_;
    HoldId next_ = 1;
};

// The holds of the game running in `world` (its game manager's); without one that is a failed
// check, and nullptr in a release build.
Holds* HoldsOf(const engine::World& world);
// Whether any hold keeps the game in `world` still (false without a game).
bool GameHeld(const engine::World& world);
// Takes `owner`'s hold of the game in its world into `id`; nothing without a game.
void TakeHold(engine::Component& owner, HoldId& id, std::string name);
// Releases the hold in `id` and clears it; harmless when `id` holds nothing.
void ReleaseHold(const engine::Component& owner, HoldId& id);
