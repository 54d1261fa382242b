// A seedable random source. Ranges come in two kinds: Range (upper bound excluded for integers)
// and RangeInclusive (both ends included); float ranges include both ends. The engine keeps no
// source of its own and draws nothing: whoever needs numbers owns a Random (the game keeps one
// per world, core/game_random.h).
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Random {
public:
    // Seeded with 1 until Seed is called, as a fresh process's source was.
    Random();
    ~Random();
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void Seed(std::uint64_t seed);
    // min <= r < max for integers; returns min when max <= min.
    int Range(int min, int max);
    // min <= r <= max.
    int RangeInclusive(int min, int max);
    // min <= r <= max, arguments swapped when min > max.
    float Range(float min, float max);
    // 0 <= r <= 1.
    float Value();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
