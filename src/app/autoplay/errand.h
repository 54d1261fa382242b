// An errand of the autoplay bot: one target a player can see on the islands (a car's trunk, a
// house, the store, a nightclub, the garage, the tool board), as the walk that works it. The
// first step is the road point beside the target, reached by the roads; the rest are walked
// straight, in order, through the target's areas, standing a while where the game pays.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace app::autoplay {

enum class Job { Trunk, Drive, Deliver, Rob, BreakIn, Sell, Club, Upgrade };

struct Step {
    engine::Vector3 at;
    // Seconds of play (not of a paused game) to stand there once arrived.
    double stay = 0;
};

struct Errand {
    Job job;
    // Where the target's own area stands; names the target in the bot's memory.
    engine::Vector3 key;
    std::vector<Step> steps;
    // The coins the target is seen to pay, before any doubling.
    int coins = 0;
    // Seconds the work itself takes beyond the walk: forcing a lock, standing on a pad.
    double seconds = 0;
};

}  // namespace app::autoplay
