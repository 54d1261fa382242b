// The goal of each mission, by mission number. Mission 10 is never offered and has no goal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::array<std::int32_t, 10> kMissionGoals = {500, 2, 2, 3, 3, 5, 2, 3, 3, 2};

// The goal of mission `missionID`; 0 for a number outside the table.
constexpr std::int32_t MissionGoal(std::int32_t missionID) {
    if (missionID < 0 || static_cast<std::size_t>(missionID) >= kMissionGoals.size()) return 0;
    return kMissionGoals[static_cast<std::size_t>(missionID)];
}
