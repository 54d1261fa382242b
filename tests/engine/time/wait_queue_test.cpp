// The queue of timed waits against the plain rule it stands for: at each frame, every wait whose
// time has come, soonest first, ties in the order they began.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/time/wait_queue.h"

using namespace engine;

namespace {

std::vector<std::uint64_t> Orders(const std::vector<TimedWait>& waits) {
    std::vector<std::uint64_t> out;
    out.reserve(waits.size());
    for (const TimedWait& w : waits)
        out.push_back(w.order);
    return out;
}

// Waits of every reach (the same frame, a bucket's edge, beyond the ring, in the past) over
// frames of every length (none, a frame, jumps past the ring) give what sorting all would.
TEST(WaitQueueTest, TakesWhatSortingEveryWaitWouldInTheSameOrder) {
    const double reaches[] = {0, 1e-7, 0.01, 0.05, 1.0 / 64, 0.3, 3, 7.99, 8, 8.01, 20, 100, -1};
    const double steps[] = {0, 1.0 / 60, 1.0 / 60, 1.0 / 60, 0.5, 9, 30};
    std::mt19937 random(7);
    WaitQueue queue;
    std::vector<TimedWait> waiting, due;
    double now = 0;
    std::uint64_t order = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        for (int n = static_cast<int>(random() % 4); n > 0; --n) {
            // Times of one frame often repeat: several routines wait alike.
            double at = now + reaches[random() % std::size(reaches)];
            TimedWait w{at, order++, static_cast<std::uint32_t>(frame), 1};
            queue.Push(w);
            waiting.push_back(w);
        }
        now += steps[random() % std::size(steps)];
        due.clear();
        queue.TakeDue(now, due);
        auto split = std::stable_partition(waiting.begin(), waiting.end(),
                                           [now](const TimedWait& w) { return w.at > now; });
        std::vector<TimedWait> expected(split, waiting.end());
        waiting.erase(split, waiting.end());
        std::stable_sort(expected.begin(), expected.end(),
                         [](const TimedWait& a, const TimedWait& b) { return a.at < b.at; });
        ASSERT_EQ(Orders(due), Orders(expected)) << "frame " << frame << " at " << now;
    }
}

TEST(WaitQueueTest, WaitsForTimesThatNeverComeAreNotKept) {
    WaitQueue queue;
    queue.Push({NAN, 0, 0, 1});
    queue.Push({INFINITY, 1, 0, 1});
    queue.Push({-std::numeric_limits<double>::infinity(), 2, 0, 1});
    std::vector<TimedWait> due;
    queue.TakeDue(1e300, due);
    EXPECT_EQ(Orders(due), std::vector<std::uint64_t>{2});
}

}  // namespace
