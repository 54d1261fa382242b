// The game's services as content puts them in: what the world keeps for the whole run, and the
// managers each scene places on objects of its own.
#pragma once

#include <cstdint>

namespace engine {
class World;
}

namespace content {

// The game's configuration (read from its asset), events, save store and random source (seeded
// with `seed`), once per world: they outlive a change of scene, and the app's listeners connect to
// them before the first scene is built. A world that has them keeps them. Throws as
// LoadGameConfigAsset does.
void PutWorldServices(engine::World& world, std::uint64_t seed = 1);
// The managers of the game scene (after the scene's other roots, in this order): the panel
// registry, the sound, the object pool and the advert host's bridge.
void AddGameSceneManagers(engine::World& world);
// The menu's managers: its panel registry and the sound of its buttons.
void AddMenuManagers(engine::World& world);

}  // namespace content
