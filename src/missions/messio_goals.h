// The goal of each mission, by mission number. Mission 10 is never offered and has no goal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::array<std::int32_t, 10> kMessionGoals = {500, 2, 2, 3, 3, 5, 2, 3, 3, 2};

// The goal of mission `messionID`; 0 for a number outside the table.
constexpr std::int32_t MessionGoal(std::int32_t messionID) {
    if (messionID < 0 || static_cast<std::size_t>(messionID) >= kMessionGoals.size()) return 0;
    return kMessionGoals[static_cast<std::size_t>(messionID)];
}
