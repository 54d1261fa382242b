// The routines that wait for a moment of game time, in buckets of 1/64 s over the next 8 s
// (later ones in a heap until they come within reach): a wait costs a push when it starts and
// nothing more until its bucket comes up, and a frame looks only at the buckets it passed.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct TimedWait {
    double at;
    std::uint64_t order;  // of starting to wait: breaks ties between equal times
    std::uint32_t slot, generation;
};

class WaitQueue {
public:
    WaitQueue();
    // A wait for a time that never comes (not a number, or infinitely far) is not kept.
    void Push(const TimedWait& wait);
    // Moves the waits due at `time` to the end of `due`, ordered by time, then by order.
    void TakeDue(double time, std::vector<TimedWait>& due);

private:
    static constexpr double kBucketsPerSecond = 64;
    static constexpr std::int64_t kBuckets = 512;  // a power of two
    static_assert((kBuckets & (kBuckets - 1)) == 0);

    std::vector<TimedWait>& Bucket(std::int64_t bucket);
    void PullNearFarWaits();

    // Bucket b (of times [b, b + 1) / kBucketsPerSecond) lies at b % kBuckets, for
    // first_ <= b < first_ + kBuckets; earlier times are put in bucket first_.
    std::vector<std::vector<TimedWait>> ring_;
    std::vector<TimedWait> far_;  // a heap, soonest on top
    std::int64_t first_ = 0;
};

}  // namespace engine
