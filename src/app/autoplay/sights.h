// The targets the autoplay bot sees on the islands, each as the errand that works it: the areas
// a player walks into (shown while the target is ready: a closed trunk, an unlocked door), the
// nightclubs' store displays, and what the player carries. Only targets the tools in hand open
// are offered; whether a far tile asks for a higher tool level the bot learns from the HUD's tip.
#pragma once

#include <optional>
#include <vector>

#include "app/autoplay/errand.h"
#include "engine/math/vector.h"

namespace app::autoplay {

// What the player has on him, as the HUD and the tool desk show it.
struct Carried {
    bool crowbar = false;
    bool boxingGlove = false;
    bool carKey = false;
    bool pistol = false;
    int furniture = 0;
    bool driving = false;
};

// The pickups a target pays, and what each is worth on average (11 to 29 coins).
inline constexpr int kBurstPickups = 15;
inline constexpr int kPickupCoins = 20;

// The ready targets the player's tools open, over the owned `tiles`.
std::vector<Errand> SeenErrands(const Carried& carried, const std::vector<engine::Vector3>& tiles);
// The walk onto the tool board; nullopt where there is none.
std::optional<Errand> ToolBoardErrand(const std::vector<engine::Vector3>& tiles);

}  // namespace app::autoplay
