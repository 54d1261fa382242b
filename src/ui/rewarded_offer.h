// The panels' "x2" offers are rewarded videos, as on a phone: the reward waits for the host's
// answer (on the desktop, after its break card), and a failed or skipped video pays nothing.
#pragma once

#include "core/hud_events.h"

namespace engine {
class World;
}

// The video id the game's reward answers to.
inline constexpr int kRewardedOfferVideo = 7;

// Asks the host for a video whose answer runs `reward`. While another answer is awaited it asks
// nothing and returns false: a second press would only start the break again.
bool AskForRewardedVideo(const engine::World& world, HudAction reward);
