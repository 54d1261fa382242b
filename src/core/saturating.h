// Counters that the game only ever adds to (coins, experience, mission progress) stop at the
// largest 32-bit value instead of wrapping round to a negative one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// total + change in 64 bits, clamped to the 32-bit range.
constexpr std::int32_t SaturatingAdd(std::int32_t total, std::int64_t change) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::int64_t{total} + change, low, high));
}
