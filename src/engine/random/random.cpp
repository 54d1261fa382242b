/*
 * Draws all numbers from one shared 64-bit Mersenne Twister, so the same seed followed by the same
 * calls repeats the sequence within one standard library.
 */
#include "engine/random/random.h"

#include <random>
#include <utility>

namespace engine {
namespace {

// The seed is kept beside the generator, which cannot give it back.
struct Source {
    std::uint64_t seed = 1;
    std::mt19937_64 gen{1};
};

Source& TheSource() {
    static Source source;
    return source;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    TheSource().seed = seed;
    TheSource().gen.seed(seed);
}

std::uint64_t Random::CurrentSeed() {
    return TheSource().seed;
}

int Random::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance; past this check max - 1 cannot
    // overflow.
    if (max <= min) return min;
    return RangeInclusive(min, max - 1);
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    std::uniform_int_distribution<int> dist(min, max);
    return dist(TheSource().gen);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    auto bits = static_cast<std::uint32_t>(TheSource().gen() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

}  // namespace engine
