// The steps every host takes before the first frame, whatever runs the frames (the desktop's
// loop, the headless runner or the browser's animation frames).
#pragma once

#include <cstdint>
#include <string>

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

// The scene a run starts in: the menu greets a player at a screen; runs driven by a script or
// a clock start in the game, so that scripts written for the game keep working.
const char* StartScene(const Options& options, bool interactiveHost);
std::uint64_t ClockSeed();
// Logs the run's seed, registers the content and installs the advert host's stand-in.
void PrepareGame(std::uint64_t seed);
// Gives a new world the game's services (content::PutWorldServices), its random source seeded
// with the run's seed, and applies the language ("" keeps the authored one) to its configuration.
void PrepareWorld(engine::World& world, const std::string& lang, std::uint64_t seed);

}  // namespace app
