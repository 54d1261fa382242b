// Which template a bought tile is made from: a fixed type for each count of tiles placed, so
// the same tile number always gets the same kind of island.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct GameMapEditor;

namespace engine {
class Random;
}

inline constexpr std::int32_t kGarageIslandType = 8;

// The island type of the tile bought when `placed` tiles exist (this one not yet among them):
// the count table up to 27, past it a random one of types 0, 1, 3 and 4. Type 2, the starting
// tile's, is never chosen; the random one is drawn from `random`.
std::int32_t IslandTypeForCount(std::size_t placed, engine::Random& random);
// The template's name for a type (8: the garage tile). Throws std::out_of_range for a type
// the configuration has no template for.
const std::string& TemplateForType(const GameMapEditor& editor, std::int32_t islandType);
