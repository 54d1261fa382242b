// The shown mission rows as saved under "messions": "id_progress/" per row, in row order, so
// the panel comes back after a restart with the rows and progress the player left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SavedMission {
    std::int32_t missionID = 0;
    std::int32_t progress = 0;
    bool operator==(const SavedMission&) const = default;
};

std::string FormatMissionRecord(const std::vector<SavedMission>& rows);
// nullopt when any entry is not two non-negative whole numbers.
std::optional<std::vector<SavedMission>> ParseMissionRecord(std::string_view text);
