// The broad-phase grid must never lose a candidate: its queries and ray walks are checked against
// a brute-force pass over the same boxes, after moves and removals, wide and odd bounds included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "engine/physics/grid.h"
#include "engine/physics/ray_shape.h"

using namespace engine;
using namespace engine::geom;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

class GridTest : public ::testing::Test {
protected:
    // The generator has a fixed seed, so a run can be repeated. An extra draw anywhere shifts all
    // later values, and the standard leaves the distribution's algorithm open, so another library
    // may give other boxes.
    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    Aabb RandomBounds(float spread, float maxSize) {
        // Braces evaluate their parts from left to right, which keeps the order of draws fixed.
        const Vector3 c{Uniform(-spread, spread), Uniform(-5, 5), Uniform(-spread, spread)};
        // These are half sizes, so a box can be twice `maxSize` wide. The lower limit of 0.1 keeps
        // min below max on each axis.
        const Vector3 h{Uniform(0.1f, maxSize), Uniform(0.1f, maxSize), Uniform(0.1f, maxSize)};
        return {c - h, c + h};
    }
    // Writes to the grid and to the plain map together. The map is what the brute-force pass
    // reads, so a change made to just one of them would make the tests compare different sets.
    void Put(std::uint32_t id, const Aabb& b) {
        grid_.Place(id, b);
        stored_[id] = b;
    }
    // Places 400 boxes, one in 40 of them possibly very wide, then places each third id again and
    // removes each seventh from 1 on. Placing an id again must replace its old bounds. Ids such as
    // 120 go from wide to small this way, while 40 or 80 stay wide.
    void Fill() {
        for (std::uint32_t id = 0; id < 400; ++id)
            Put(id, RandomBounds(100, id % 40 == 0 ? 300.0f : 4.0f));
        for (std::uint32_t id = 0; id < 400; id += 3)
            Put(id, RandomBounds(100, 4));  // moved
        for (std::uint32_t id = 1; id < 400; id += 7) {
            grid_.Remove(id);
            stored_.erase(id);
        }
    }

    std::mt19937 rng_{12345};
    UniformGrid grid_{8};
    std::map<std::uint32_t, Aabb> stored_;
};

TEST_F(GridTest, QueryVisitsEveryOverlapOnce) {
    Fill();
    for (int q = 0; q < 200; ++q) {
        const Aabb query = RandomBounds(120, q % 10 == 0 ? 80.0f : 6.0f);
        // A multiset keeps repeats, so an id reported twice is seen.
        std::multiset<std::uint32_t> visited;
        grid_.Query(query, [&](std::uint32_t id) { visited.insert(id); });
        for (const auto& [id, bounds] : stored_) {
            if (bounds.Overlaps(query)) {
                EXPECT_EQ(visited.count(id), 1u) << "query " << q;
            }
        }
        // Visiting a box that does not overlap is allowed, as the grid only offers candidates.
        // Visiting one twice, or one that was removed, is not.
        for (std::uint32_t id : visited) {
            EXPECT_EQ(visited.count(id), 1u);
            EXPECT_TRUE(stored_.count(id)) << "removed id " << id << " still visited";
        }
    }
}

TEST_F(GridTest, RayFindsTheNearestBoxAsBruteForceDoes) {
    Fill();
    auto boxOf = [](const Aabb& b) {
        return Shape::Of(
            Box((b.min + b.max) * 0.5f, Quaternion::Identity(), (b.max - b.min) * 0.5f));
    };
    for (int r = 0; r < 300; ++r) {
        const Vector3 origin{Uniform(-150, 150), Uniform(-6, 6), Uniform(-150, 150)};
        // Four rays in five are level; each fifth also climbs or falls. Each third has no limit,
        // so the walk must end by itself even when nothing is hit.
        const Vector3 direction =
            Vector3{Uniform(-1, 1), r % 5 == 0 ? Uniform(-1, 1) : 0.0f, Uniform(-1, 1)}
                .Normalized();
        const float maxDistance = r % 3 == 0 ? kInf : Uniform(5, 200);
        float expected = kInf;
        for (const auto& [id, bounds] : stored_) {
            RayShapeHit hit;
            if (RayCastShape(origin, direction, maxDistance, boxOf(bounds), hit))
                expected = std::min(expected, hit.distance);
        }
        float best = kInf;
        // The callback returns the nearest hit so far, infinity until there is one. The walk may
        // use it to stop, but must not stop before a nearer box has been offered.
        grid_.Ray(origin, direction, maxDistance, [&](std::uint32_t id) {
            RayShapeHit hit;
            if (RayCastShape(origin, direction, maxDistance, boxOf(stored_.at(id)), hit))
                best = std::min(best, hit.distance);
            return best;
        });
        // Exact equality is right here: both sides take the minimum over the same function with
        // the same inputs, and when nothing is hit both are infinity.
        EXPECT_EQ(best, expected) << "ray " << r;
    }
}

TEST_F(GridTest, BoundsThatAreNotFiniteStayFindable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    grid_.Place(0, {{nan, 0, 0}, {1, 1, 1}});
    grid_.Place(1, {{-kInf, -kInf, -kInf}, {kInf, kInf, kInf}});
    // Finite but enormous, and nowhere near the query below, yet it is expected among the visited
    // as well.
    grid_.Place(2, {{1e30f, 0, 1e30f}, {1e30f, 1, 1e30f}});
    int seen = 0;
    grid_.Query({{-1, -1, -1}, {1, 1, 1}}, [&](std::uint32_t) { ++seen; });
    EXPECT_EQ(seen, 3) << "odd and far bounds are visited by every query";
    seen = 0;
    // A NaN in the origin or direction must neither hang the walk nor lose the boxes. The callback
    // hands back its count as the nearest distance, which may end a walk early, so fewer than the
    // full 6 visits are accepted.
    grid_.Ray({nan, 0, 0}, {1, 0, 0}, kInf, [&](std::uint32_t) { return float(++seen); });
    grid_.Ray({0, 0, 0}, {nan, 0, nan}, kInf, [&](std::uint32_t) { return float(++seen); });
    EXPECT_GE(seen, 4);
}

}  // namespace
