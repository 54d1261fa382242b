// The seedable random source. Ranges come in two kinds: Range (upper bound excluded for
// integers) and RangeInclusive (both ends included); float ranges include both ends.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // min <= r < max for integers; returns min when max <= min.
    static int Range(int min, int max);
    // min <= r <= max.
    static int RangeInclusive(int min, int max);
    // min <= r <= max, arguments swapped when min > max.
    static float Range(float min, float max);
    // 0 <= r <= 1.
    static float Value();
};

}  // namespace engine
