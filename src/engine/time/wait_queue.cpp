#include "engine/time/wait_queue.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Function objects, so that the sorts and heaps inline them.
constexpr auto Sooner = [](const TimedWait& a, const TimedWait& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
};
constexpr auto Later = [](const TimedWait& a, const TimedWait& b) { return Sooner(b, a); };

}  // namespace

WaitQueue::WaitQueue() : ring_(static_cast<std::size_t>(kBuckets)) {}

std::vector<TimedWait>& WaitQueue::Bucket(std::int64_t bucket) {
    // Buckets are never negative: the first one only moves on from 0.
    return ring_[static_cast<std::size_t>(bucket) & (kBuckets - 1)];
}

void WaitQueue::Push(const TimedWait& wait) {
    if (std::isnan(wait.at) || wait.at == INFINITY) return;
    const double bucket = wait.at * kBucketsPerSecond;
    const auto first = static_cast<double>(first_);
    if (bucket >= first + static_cast<double>(kBuckets)) {
        far_.push_back(wait);
        std::push_heap(far_.begin(), far_.end(), Later);
        return;
    }
    // Not below the first bucket, so not negative: truncating is flooring.
    Bucket(bucket < first ? first_ : static_cast<std::int64_t>(bucket)).push_back(wait);
}

void WaitQueue::TakeDue(double time, std::vector<TimedWait>& due) {
    const std::size_t from = due.size();
    const double last = std::floor(time * kBucketsPerSecond);
    const auto ringEnd = static_cast<double>(first_ + kBuckets);
    // The buckets before the one `time` falls in are due whole.
    std::int64_t whole = first_;
    if (last >= ringEnd) {
        whole = first_ + kBuckets;
    } else if (last > static_cast<double>(first_)) {
        whole = static_cast<std::int64_t>(last);
    }
    for (std::int64_t b = first_; b < whole; ++b) {
        std::vector<TimedWait>& bucket = Bucket(b);
        due.insert(due.end(), bucket.begin(), bucket.end());
        bucket.clear();
    }
    first_ = whole;
    if (last < ringEnd) {
        std::vector<TimedWait>& bucket = Bucket(first_);
        auto ready = std::partition(bucket.begin(), bucket.end(),
                                    [time](const TimedWait& w) { return w.at > time; });
        due.insert(due.end(), ready, bucket.end());
        bucket.erase(ready, bucket.end());
    }
    while (!far_.empty() && far_.front().at <= time) {
        std::pop_heap(far_.begin(), far_.end(), Later);
        due.push_back(far_.back());
        far_.pop_back();
    }
    if (last >= ringEnd) {
        // A jump beyond the ring: it starts again at the bucket `time` falls in.
        first_ = static_cast<std::int64_t>(std::min(last, 9e15));
    }
    PullNearFarWaits();
    // Waits that began together lie in one bucket in order: sorting is seldom needed.
    if (!std::is_sorted(due.begin() + static_cast<std::ptrdiff_t>(from), due.end(), Sooner))
        std::sort(due.begin() + static_cast<std::ptrdiff_t>(from), due.end(), Sooner);
}

void WaitQueue::PullNearFarWaits() {
    const double reach = static_cast<double>(first_ + kBuckets) / kBucketsPerSecond;
    while (!far_.empty() && far_.front().at < reach) {
        std::pop_heap(far_.begin(), far_.end(), Later);
        TimedWait wait = far_.back();
        far_.pop_back();
        Push(wait);
    }
}

}  // namespace engine
