// The render benchmark's play scene: the game scene with every tile of the expansion plan
// bought, people walking on every tile, coins thrown up around the player, and the player
// walking a fixed route across the islands under the follow camera.
#pragma once

namespace engine {
class World;
}

namespace content {

// Loads the game scene unless it is loaded, buys every sign the plan offers (stepping the world as
// play would) and starts the route. False, with a logged reason, when the game scene is not
// registered.
bool LoadPlayBench(engine::World& world);

}  // namespace content
