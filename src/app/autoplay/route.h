// The way across the islands: every tile has a cross of roads from its centre to the middle of
// each edge, and buildings stand in the quarters between them, so the bot walks by the roads:
// onto its own tile's cross, through the centres of the tiles between, and out to the goal.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace app::autoplay {

// The grid step of the island tiles.
inline constexpr float kTileStep = 20;

// Distance over the ground, height left out: the islands are flat and the player walks on them.
float FlatDistance(engine::Vector3 a, engine::Vector3 b);
// The point of `points` nearest to `from` over the ground; nullopt when there is none.
std::optional<engine::Vector3> Nearest(const std::vector<engine::Vector3>& points,
                                       engine::Vector3 from);

// The points to walk through, in order, from `from` to `to` over the owned `tiles` (their
// centres). The last point is `to`; a goal off the owned tiles is walked to in a straight line.
std::vector<engine::Vector3> Route(engine::Vector3 from, engine::Vector3 to,
                                   const std::vector<engine::Vector3>& tiles);

// The point of the road cross of `p`'s owned tile nearest to `p`: where a walk by the roads
// turns off into the quarter that `p` stands in.
engine::Vector3 RoadPoint(engine::Vector3 p, const std::vector<engine::Vector3>& tiles);

}  // namespace app::autoplay
