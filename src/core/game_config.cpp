// The configuration as a game service of the world.
#include "core/game_config.h"

#include <stdexcept>

#include "core/game_services.h"

GameConfig& GameConfigOf(const engine::World& world) {
    GameConfig* vars = GameService<GameConfig>(world);
    if (!vars) throw std::logic_error("no game configuration in this world");
    return *vars;
}

const char* Say(const engine::World& world, const char* english, const char* chinese) {
    return GameConfigOf(world).isChinese ? chinese : english;
}
