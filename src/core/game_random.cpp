// The random source as a game service of the world.
#include "core/game_random.h"

#include <stdexcept>

#include "core/game_services.h"

engine::Random& RandomOf(const engine::World& world) {
    engine::Random* random = GameService<engine::Random>(world);
    if (!random) throw std::logic_error("no random source in this world");
    return *random;
}
