// The game's random source: the world's own generator, a game service that content puts in and
// the app seeds with the run's seed (a tape records it). Every draw of a run comes from it, in
// the order the game makes them; nothing else draws from it.
#pragma once

#include "engine/random/random.h"

namespace engine {
class World;
}

// The random source of the game in `world`. Without one (content did not put it in) that is a
// failed check, and in a release build a std::logic_error that abandons the calling callback.
engine::Random& RandomOf(const engine::World& world);
