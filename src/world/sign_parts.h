// The parts of an expansion sign the world code reads and writes: the price text
// "Canvas/NewIslandCost", and the grid step from a tile to the cell a side sells.
#pragma once

#include <optional>
#include <string_view>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace sign_parts {

inline constexpr float kGridStep = 20;

// The unit vector of a side: Left -x, Right +x, Up +z, Down -z.
engine::Vector3 SideDirection(SignTypeSpace::SignType side);
// The cell a tile's sign on that side sells.
inline engine::Vector3 CellSold(engine::Vector3 tilePos, SignTypeSpace::SignType side) {
    return tilePos + SideDirection(side) * kGridStep;
}

// The price the sign shows; nullopt when its text is not a positive whole number (a sign
// whose price was never set, or damaged text), which takes no payment.
std::optional<int> ReadPrice(const engine::GameObject& sign);
void WritePrice(engine::GameObject& sign, int price);

}  // namespace sign_parts
