// A hold of the game by an owner the code under test does not know (a lock being forced, a
// camera flight, another panel), for tests that need the game held by someone else.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"

class OtherHold {
public:
    explicit OtherHold(GameManager& manager)
        : manager_(manager),
          owner_(*manager.world().CreateObject("OtherOwner")->AddComponent<Owner>()),
          id_(manager.holds.Take(owner_, "another owner")) {}
    void Release() { manager_.holds.Release(id_, owner_); }

private:
    class Owner : public engine::Component {};

    GameManager& manager_;
    engine::Component& owner_;
    HoldId id_;
};
