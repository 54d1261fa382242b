// A hold of the game by an owner the code under test does not know (a lock being forced, a
// camera flight, another panel), for tests that need the game held by someone else.
#pragma once

#include "game/game_manager.h"

class OtherHold {
public:
    explicit OtherHold(GameManager& manager)
        : manager_(manager), id_(manager.holds.Take(manager, "another owner")) {}
    void Release() { manager_.holds.Release(id_, manager_); }

private:
    GameManager& manager_;
    HoldId id_;
};
