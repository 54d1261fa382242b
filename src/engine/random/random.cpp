#include "engine/random/random.h"

#include <random>
#include <utility>

namespace engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{1};
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return RangeInclusive(min, max - 1);
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    std::uniform_int_distribution<int> dist(min, max);
    return dist(Generator());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    auto bits = static_cast<std::uint32_t>(Generator()() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

}  // namespace engine
