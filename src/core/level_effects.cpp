#include "core/level_effects.h"

#include <algorithm>

namespace level_effects {
namespace {

float LevelsAboveFirst(std::int32_t level) {
    return static_cast<float>(std::max(level, 1) - 1);
}

}  // namespace

float WalkSpeedFactor(std::int32_t speedLV) {
    return 1 + 0.05f * LevelsAboveFirst(speedLV);
}

float ClickFillFactor(std::int32_t powerLV) {
    return 1 + 0.1f * LevelsAboveFirst(powerLV);
}

std::int32_t CoinsPerHit(std::int32_t cudgelLV) {
    return 2 + (std::max(cudgelLV, 1) - 1) / 3;
}

std::int32_t RobLockSeconds(std::int32_t pistolLV) {
    // A level beyond the top (a hand-edited save) never locks a house for no time at all.
    return std::max(1, 50 - 2 * (std::max(pistolLV, 1) - 1));
}

std::int64_t LevelUpExperience(std::int32_t lv) {
    return 11 * std::int64_t{lv} + 10;
}

}  // namespace level_effects
