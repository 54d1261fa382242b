// The seeded source. Whole numbers are drawn by one fixed method rather than
// std::uniform_int_distribution, whose method each C++ library chooses: the desktop and the web
// build must draw the same numbers from a seed, so that runs and tapes repeat on both.
#include "engine/random/random.h"

#include <random>

#include <utility>
#include "engine/random/uniform_int.h"

namespace engine {

struct Random::Generator {
    std::mt19937_64 bits{1};
};

int UniformInt(std::mt19937_64& generator, int min, int max) {
    // Lemire's multiply-and-shift with rejection, as GCC's library draws from a 64-bit source.
    using Wide = unsigned __int128;
    const auto low = static_cast<std::uint64_t>(static_cast<std::int64_t>(min));
    const std::uint64_t range =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max)) - low + 1;
    Wide product = static_cast<Wide>(generator()) * range;
    if (static_cast<std::uint64_t>(product) < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (static_cast<std::uint64_t>(product) < threshold)
            product = static_cast<Wide>(generator()) * range;
    }
    return static_cast<int>(static_cast<std::uint64_t>(product >> 64) + low);
}

Random::Random() : generator_(std::make_unique<Generator>()) {}

Random::~Random() = default;

void Random::Seed(std::uint64_t seed) {
    generator_->bits.seed(seed);
}

int Random::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance; past this check max - 1 cannot
    // overflow.
    if (max <= min) return min;
    return RangeInclusive(min, max - 1);
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    return UniformInt(generator_->bits, min, max);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    auto bits = static_cast<std::uint32_t>(generator_->bits() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

}  // namespace engine
