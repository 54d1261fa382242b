// Whole numbers from 64 random bits by one fixed method, the same on every C++ library (the
// standard distributions leave theirs to each library). Internal to the random module and its
// tests.
#pragma once

#include <random>

namespace engine {

// min <= r <= max, drawn exactly as GCC's std::uniform_int_distribution<int> draws them.
int UniformInt(std::mt19937_64& generator, int min, int max);

}  // namespace engine
