// The fixed method draws what the desktop's C++ library draws, so seeded runs stay as they were
// on the desktop and repeat in the web build, whose library has its own method.
#include "engine/random/uniform_int.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

#ifdef __GLIBCXX__
TEST(UniformInt, DrawsWhatTheDesktopsLibraryDraws) {
    const std::pair<int, int> ranges[] = {
        {0, 0},       {0, 1},      {-5, 5}, {11, 29}, {0, 99}, {-1000, 3}, {INT_MIN, INT_MAX},
        {0, 1 << 30}, {INT_MIN, 0}};
    for (auto [min, max] : ranges) {
        std::mt19937_64 ours{42}, theirs{42};
        std::uniform_int_distribution<int> dist(min, max);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(engine::UniformInt(ours, min, max), dist(theirs)) << min << ".." << max;
    }
}
#endif

TEST(UniformInt, StaysWithinItsBounds) {
    std::mt19937_64 generator{7};
    for (int i = 0; i < 5000; ++i) {
        int r = engine::UniformInt(generator, -3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 4);
    }
}

}  // namespace
