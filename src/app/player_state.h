// The --dump-state fields of the player's side: "player" (where it stands, what it is doing,
// who is in reach and where the arrow points), "camera", the tool pickups and the coins lying
// in the world.
#pragma once

namespace app {

void RegisterPlayerStateFields();

}  // namespace app
