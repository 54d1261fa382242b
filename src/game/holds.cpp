// The record of holds, and the debug-level log of every take and release, which shows where
// two runs' pauses part.
#include "game/holds.h"

#include <algorithm>
#include <utility>

#include "core/game_services.h"
#include "engine/log/check.h"
#include "engine/log/log.h"
#include "game/game_manager.h"

// Dead owners are cleared first, so only living ones are compared. An owner that asks twice keeps
// its first name and its place in the order, and a single Release then ends its hold.
HoldId Holds::Take(engine::Component& owner, std::string name) {
    DropDead();
    for (const Hold& hold : holds_) {
        if (hold.owner.get() == &owner) return hold.id;
    }
    engine::Log::Debug("hold taken: " + name);
    holds_.push_back({next_, &owner, std::move(name)});
    // Ids count up from 1 and are not reused, so an old id cannot end a later hold and 0 matches
    // none.
    return next_++;
}

void Holds::Release(HoldId id, const engine::Component& by) {
    DropDead();
    auto hold =
        std::find_if(holds_.begin(), holds_.end(), [id](const Hold& h) { return h.id == id; });
    if (hold == holds_.end()) return;
    if (!ISLEHEIST_CHECK(hold->owner.get() == &by,
                         "the hold '" + hold->name + "' released by another owner"))
        return;
    engine::Log::Debug("hold released: " + hold->name);
    holds_.erase(hold);
}

// A const query cannot drop dead holds, so it skips them: a destroyed owner stops pausing the game
// at once, even before the next Take or Release clears its entry.
bool Holds::Any() const {
    return std::any_of(holds_.begin(), holds_.end(),
                       [](const Hold& hold) { return static_cast<bool>(hold.owner); });
}

// The pointers lead into `holds_`, so use them before the next Take or Release, which may move or
// erase the entries.
std::vector<const Holds::Hold*> Holds::Taken() const {
    std::vector<const Hold*> taken;
    for (const Hold& hold : holds_) {
        if (hold.owner) taken.push_back(&hold);
    }
    return taken;
}

std::vector<std::string> Holds::Names() const {
    std::vector<std::string> names;
    for (const Hold* hold : Taken())
        names.push_back(hold->name);
    return names;
}

void Holds::DropDead() {
    std::erase_if(holds_, [](const Hold& hold) {
        if (hold.owner) return false;
        engine::Log::Debug("hold dropped with its owner: " + hold.name);
        return true;
    });
}

Holds* HoldsOf(const engine::World& world) {
    GameManager* manager = GameService<GameManager>(world);
    return manager ? &manager->holds : nullptr;
}

bool GameHeld(const engine::World& world) {
    const Holds* holds = HoldsOf(world);
    return holds && holds->Any();
}

// Without a game `id` keeps its old value.
void TakeHold(engine::Component& owner, HoldId& id, std::string name) {
    if (Holds* holds = HoldsOf(owner.world())) id = holds->Take(owner, std::move(name));
}

void ReleaseHold(const engine::Component& owner, HoldId& id) {
    if (Holds* holds = HoldsOf(owner.world())) holds->Release(id, owner);
    // Cleared whether or not a hold was released, so a second call passes 0 and finds nothing.
    id = 0;
}
