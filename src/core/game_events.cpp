// The game's events live as long as the world that runs the game.
#include "core/game_events.h"

#include "engine/scene/world.h"

namespace {

struct GameEventsService : engine::WorldService {
    explicit GameEventsService(engine::World&) {}
    GameEvents events;
};

}  // namespace

GameEvents& GameEventsOf(engine::World& world) {
    return world.Service<GameEventsService>().events;
}
