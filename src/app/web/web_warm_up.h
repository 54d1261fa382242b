// The game scene drawn once behind the menu, so that the first game frame after PLAY does not
// pay for the browser's first draws: its GL driver builds each program's pipeline for each new
// draw state, and the scene's meshes are uploaded, only when they are first drawn.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Renderer;
}

namespace app::web {

// Draws the game scene, as the player's save has it, into the bound framebuffer of
// width x height, from a world that lives only for the call; the frame's own picture is drawn
// over it. The save is left exactly as it was, and the renderer forgets the world after.
void WarmUpGameScene(engine::Renderer& renderer, const std::string& lang, std::uint64_t seed,
                     int width, int height);

}  // namespace app::web
