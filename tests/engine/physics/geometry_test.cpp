// Ray entry, overlap, separation and sweeps of capsules and boxes, in world space and without a
// world: the narrow phase every query and step relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/physics/ray_shape.h"
#include "engine/physics/separation.h"
#include "engine/physics/sweep.h"

using namespace engine;
using namespace engine::geom;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kRoot2 = std::sqrt(2.0f);

// A sphere is a capsule whose two ends coincide, so each sphere case also covers a core segment of
// zero length.
Shape Sphere(Vector3 c, float r) {
    return Shape::Of(Capsule{c, c, r});
}
// `a` and `b` are the ends of the core segment; the rounded caps reach a further `r` beyond them.
Shape Pill(Vector3 a, Vector3 b, float r) {
    return Shape::Of(Capsule{a, b, r});
}
// `half` holds half extents, so {1, 1, 1} is a cube 2 wide. Only turns about the vertical axis are
// offered.
Shape BoxAt(Vector3 c, Vector3 half, float yawDeg = 0) {
    return Shape::Of(Box(c, Quaternion::Euler(0, yawDeg, 0), half));
}

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// For a case that should miss, `distance` and `normal` are placeholders that the test does not
// read.
struct RayCase {
    std::string name;
    Shape shape;
    Vector3 origin, direction;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};

// The distance and normal are required here but absent from Miss, so a table entry cannot claim a
// hit without saying where. The limit comes last since few cases set it.
RayCase Hit(std::string name, Shape shape, Vector3 origin, Vector3 direction, float distance,
            Vector3 normal, float maxDistance = kInf) {
    return {std::move(name), shape, origin, direction, maxDistance, true, distance, normal};
}
RayCase Miss(std::string name, Shape shape, Vector3 origin, Vector3 direction,
             float maxDistance = kInf) {
    return {std::move(name), shape, origin, direction, maxDistance, false, 0, {}};
}

class RayCastShapeTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayCastShapeTest, EntersAtTheNearSurface) {
    const RayCase& c = GetParam();
    RayShapeHit hit;
    // The direction is brought to unit length before the call, so distances are in world units.
    // The assertion ends the case when hit and miss disagree, before an unfilled `hit` could be
    // compared.
    ASSERT_EQ(RayCastShape(c.origin, c.direction.Normalized(), c.maxDistance, c.shape, hit),
              c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    ExpectNear(hit.normal, c.normal);
}

const Vector3 kAhead{0, 0, 1};
const Vector3 kDown{0, -1, 0};
const Shape kCube = BoxAt({0, 0, 5}, {1, 1, 1});
// Turned 45 degrees, the cube shows an edge to the ray: it is nearest at z = 5 - 1.414 = 3.586 and
// reaches 1.414 to either side.
const Shape kTurnedCube = BoxAt({0, 0, 5}, {1, 1, 1}, 45);
// The core runs from y = -1 to 1, so with the caps the tips are at -1.5 and 1.5, and the side
// nearest the origin is at z = 4.5.
const Shape kPill = Pill({0, -1, 5}, {0, 1, 5}, 0.5f);
// The outward normal of the turned cube's near face on the +x side. It reads kRoot2 while being
// initialised, so it has to stay below that constant.
const Vector3 kSlant{1 / kRoot2, 0, -1 / kRoot2};

// The limit is inclusive: a face 4 away is hit with a limit of 4 and missed with 3.9. A ray that
// starts inside a shape misses it. On the turned cube the face recedes one unit for each unit
// aside, so x = 0.5 enters at 4.086 and x = 1.3 at 4.886, while 1.5 lies beyond its reach of
// 1.414. The capsule is missed at y = 1.6, just over its tip at 1.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayCastShapeTest,
    ::testing::Values(
        Hit("BoxFront", kCube, {}, kAhead, 4, {0, 0, -1}),
        Miss("BoxBeside", kCube, {1.5f, 0, 0}, kAhead),
        Miss("BoxBeyondMax", kCube, {}, kAhead, 3.9f),
        Hit("BoxAtMax", kCube, {}, kAhead, 4, {0, 0, -1}, 4.0f),
        Miss("BoxBehind", kCube, {0, 0, 10}, kAhead),
        Miss("BoxHoldingOrigin", kCube, {0, 0, 4.5f}, kAhead),
        Hit("SlabFromAbove", BoxAt({}, {10, 0.5f, 10}), {3, 4, 2}, kDown, 3.5f, {0, 1, 0}),
        // A box turned 45 degrees shows the ray a slanted face.
        Hit("TurnedBoxFace", kTurnedCube, {0.5f, 0, 0}, kAhead, 5 - kRoot2 + 0.5f, kSlant),
        Hit("TurnedBoxFarOnFace", kTurnedCube, {1.3f, 0, 0}, kAhead, 5 - kRoot2 + 1.3f, kSlant),
        Miss("TurnedBoxBeside", kTurnedCube, {1.5f, 0, 0}, kAhead),
        Hit("Sphere", Sphere({0, 0, 5}, 1), {}, kAhead, 4, {0, 0, -1}),
        Miss("SphereGrazedOff", Sphere({0, 0, 5}, 1), {0, 1.01f, 0}, kAhead),
        Miss("SphereHoldingOrigin", Sphere({0, 0, 0.2f}, 1), {}, kAhead),
        Hit("CapsuleSide", kPill, {0, 0.8f, 0}, kAhead, 4.5f, {0, 0, -1}),
        Hit("CapsuleTopCap", kPill, {0, 5, 5}, kDown, 3.5f, {0, 1, 0}),
        Miss("CapsuleAboveSide", kPill, {0, 1.6f, 0}, kAhead),
        Miss("CapsuleHoldingOrigin", kPill, {0, 1.2f, 5}, kAhead)),
    [](const auto& p) { return p.param.name; });

struct OverlapCase {
    std::string name;
    Shape a, b;
    bool overlaps;
};

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Each pair is tried in both orders, since the answer must not depend on which shape is named
// first, above all for a capsule against a box.
TEST_P(OverlapTest, AgreesBothWaysRound) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Overlap(c.a, c.b), c.overlaps);
    EXPECT_EQ(Overlap(c.b, c.a), c.overlaps);
}

// The near misses are chosen so that bounds alone give the wrong answer. The sphere at (1.5, 1.5)
// is 0.707 from the box's edge: a radius of 0.6 falls short, 0.75 reaches. For the turned box at
// (1, 0, 1), the face towards the other box is 1.414 - 0.5 = 0.914 from the middle, beyond that
// box's corner at 0.707; moved to 0.8 the face is at 0.631 and cuts the corner. The box under the
// big one has its top at -2.1, below the floor at -2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"SpheresTouching", Sphere({}, 1), Sphere({1.99f, 0, 0}, 1), true},
        OverlapCase{"SpheresApart", Sphere({}, 1), Sphere({2.01f, 0, 0}, 1), false},
        OverlapCase{"CapsulesCrossing", Pill({-2, 0, 0}, {2, 0, 0}, 0.1f),
                    Pill({0, 0.15f, -2}, {0, 0.15f, 2}, 0.1f), true},
        OverlapCase{"CapsulesParallelApart", Pill({0, 0, 0}, {0, 2, 0}, 0.5f),
                    Pill({1.1f, 1, 0}, {1.1f, 3, 0}, 0.5f), false},
        // Near the box's edge its bounds overlap the sphere, the rounded corner does not.
        OverlapCase{"SphereOffBoxEdge", Sphere({1.5f, 1.5f, 0}, 0.6f), BoxAt({}, {1, 1, 1}), false},
        OverlapCase{"SphereOnBoxEdge", Sphere({1.5f, 1.5f, 0}, 0.75f), BoxAt({}, {1, 1, 1}), true},
        OverlapCase{"CapsuleThroughBox", Pill({-3, 0, 0}, {3, 0, 0}, 0.1f), BoxAt({}, {1, 1, 1}),
                    true},
        OverlapCase{"CapsuleInsideBox", Pill({0, -0.2f, 0}, {0, 0.2f, 0}, 0.1f),
                    BoxAt({}, {1, 1, 1}), true},
        OverlapCase{"CapsuleBesideTurnedBox", Pill({1.4f, -1, 0}, {1.4f, 1, 0}, 0.05f),
                    BoxAt({}, {1, 1, 1}, 45), true},
        OverlapCase{"CapsuleClearOfTurnedBox", Pill({1.4f, -1, 0}, {1.4f, 1, 0}, 0.05f),
                    BoxAt({}, {1, 1, 1}, 0), false},
        OverlapCase{"BoxesStacked", BoxAt({0, 0.99f, 0}, {0.5f, 0.5f, 0.5f}),
                    BoxAt({}, {0.5f, 0.5f, 0.5f}), true},
        // The turned box's bounds reach the other box; its slanted face does not.
        OverlapCase{"TurnedBoxOffCorner", BoxAt({1, 0, 1}, {0.5f, 0.5f, 0.5f}, 45),
                    BoxAt({}, {0.5f, 0.5f, 0.5f}), false},
        OverlapCase{"TurnedBoxOnCorner", BoxAt({0.8f, 0, 0.8f}, {0.5f, 0.5f, 0.5f}, 45),
                    BoxAt({}, {0.5f, 0.5f, 0.5f}), true},
        // A coin in a tile-wide zone, and one just under the zone's floor.
        OverlapCase{"TurnedBoxWhollyInside", BoxAt({3, 1, -4}, {0.3f, 0.3f, 0.05f}, 30),
                    BoxAt({}, {10, 2, 10}), true},
        OverlapCase{"BoxJustUnderABigBox", BoxAt({3, -2.4f, -4}, {0.3f, 0.3f, 0.05f}, 30),
                    BoxAt({}, {10, 2, 10}), false}),
    [](const auto& p) { return p.param.name; });

// A negative `distance` is a depth of overlap. `normal` is of unit length and points from the
// fixed shape towards the moving one, so shifting the moving shape by -distance along it leaves
// the two just touching.
struct SeparationCase {
    std::string name;
    Shape moving, fixed;
    float distance;
    Vector3 normal;
};

class SeparateTest : public ::testing::TestWithParam<SeparationCase> {};

TEST_P(SeparateTest, GivesDistanceAndPushDirection) {
    const SeparationCase& c = GetParam();
    const Separation s = Separate(c.moving, c.fixed);
    EXPECT_NEAR(s.distance, c.distance, 1e-3f);
    ExpectNear(s.normal, c.normal, 1e-3f);
}

// The sunk sphere has its lowest point at 1.2 - 0.5 = 0.7 under a top face at 1, hence -0.3. The
// capsule whose core enters the box is deeper: the core end is 0.5 below the face and the radius
// adds 0.5, giving -1. Upwards is still its shortest way out, as sideways would take 1.5. The last
// case has the box moving and the sphere fixed, so both roles are covered.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SeparateTest,
    ::testing::Values(
        SeparationCase{
            "SphereAboveBox", Sphere({0.3f, 2, 0}, 0.5f), BoxAt({}, {1, 1, 1}), 0.5f, {0, 1, 0}},
        SeparationCase{"SphereSunkIntoBox",
                       Sphere({0.3f, 1.2f, 0}, 0.5f),
                       BoxAt({}, {1, 1, 1}),
                       -0.3f,
                       {0, 1, 0}},
        SeparationCase{"CapsuleCoreInsideBox",
                       Pill({0, 0.5f, 0}, {0, 1.8f, 0}, 0.5f),
                       BoxAt({}, {1, 1, 1}),
                       -1.0f,
                       {0, 1, 0}},
        SeparationCase{"CapsuleBesideCapsule",
                       Pill({1, 0, 0}, {1, 2, 0}, 0.5f),
                       Pill({0, 1, 0}, {0, 3, 0}, 0.25f),
                       0.25f,
                       {1, 0, 0}},
        SeparationCase{"BoxSunkIntoBox",
                       BoxAt({0.2f, 1.9f, 0}, {1, 1, 1}),
                       BoxAt({}, {1, 1, 1}),
                       -0.1f,
                       {0, 1, 0}},
        SeparationCase{
            "BoxAboveSphere", BoxAt({0, 2, 0}, {1, 0.5f, 1}), Sphere({}, 1), 0.5f, {0, 1, 0}}),
    [](const auto& p) { return p.param.name; });

// Swapping the arguments moves the point to the other shape and reverses the normal. With the box
// fixed the point is on its face at x = 1; with the sphere fixed it is on the sphere, at 3 - 0.5 =
// 2.5.
TEST(SeparateTest, PointLiesOnTheFixedShape) {
    const Separation s = Separate(Sphere({3, 0.5f, 0}, 0.5f), BoxAt({}, {1, 1, 1}));
    ExpectNear(s.point, {1, 0.5f, 0});
    const Separation r = Separate(BoxAt({}, {1, 1, 1}), Sphere({3, 0.5f, 0}, 0.5f));
    ExpectNear(r.point, {2.5f, 0.5f, 0});
    ExpectNear(r.normal, {-1, 0, 0});
}

// A standing character: a capsule from 0.08 to 2.08 high, resting its skin (0.08) above ground.
const Capsule kStanding{{0, 0.58f, 0}, {0, 1.58f, 0}, 0.5f};
// The top face is at y = 0, so kStanding is exactly one skin above it. The sweeps along and into
// the ground depend on that.
const Shape kGround = BoxAt({0, -0.5f, 0}, {50, 0.5f, 50});
constexpr float kSkin = 0.08f;

TEST(SweepCapsuleTest, StopsASkinAwayFromAWall) {
    const SweepHit hit = SweepCapsule(kStanding, {5, 0, 0}, kSkin, BoxAt({3, 1, 0}, {0.5f, 3, 3}));
    ASSERT_TRUE(hit.hit);
    // The wall's face is at x = 2.5, which leaves 2.5 - 0.5 - 0.08 = 1.92 of travel. The fraction
    // is of the whole motion, 1.92 / 5 = 0.384. The skin shortens the travel only; the reported
    // point is still on the wall itself.
    EXPECT_NEAR(hit.fraction, (2.5f - 0.5f - kSkin) / 5, 1e-4f);
    ExpectNear(hit.normal, {-1, 0, 0});
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
}

TEST(SweepCapsuleTest, FindsTheTurnedWallFace) {
    // A wall turned 45 degrees; the capsule meets its face at a slant.
    const SweepHit hit =
        SweepCapsule(kStanding, {6, 0, 0}, kSkin, BoxAt({4, 1, 0}, {0.5f, 3, 3}, 45));
    ASSERT_TRUE(hit.hit);
    const float faceX = 4 - 0.5f * kRoot2;  // where the face crosses the capsule's path
    // The gap of 0.58 is measured square to the face, and at 45 degrees it takes up 0.58 * 1.414 =
    // 0.82 along the path. With the face crossing the path at 3.293, the capsule travels about
    // 2.473.
    const float travel = faceX - (0.5f + kSkin) * kRoot2;
    EXPECT_NEAR(hit.fraction * 6, travel, 1e-3f);
    ExpectNear(hit.normal, {-1 / kRoot2, 0, 1 / kRoot2}, 1e-3f);
}

TEST(SweepCapsuleTest, IgnoresWhatTheMotionDoesNotCloseOn) {
    // Stopping a skin away from this wall takes 1.92 of travel, so a motion of 1 ends before it.
    const Shape wall = BoxAt({3, 1, 0}, {0.5f, 3, 3});
    EXPECT_FALSE(SweepCapsule(kStanding, {1, 0, 0}, kSkin, wall).hit) << "too short";
    EXPECT_FALSE(SweepCapsule(kStanding, {-5, 0, 0}, kSkin, wall).hit) << "away";
    EXPECT_FALSE(SweepCapsule(kStanding, {0, 0, 5}, kSkin, wall).hit) << "alongside";
    // The capsule is at exactly skin distance here and moves level. If that counted as a hit, a
    // character could not walk on the ground it stands on.
    EXPECT_FALSE(SweepCapsule(kStanding, {5, 0, 5}, kSkin, kGround).hit) << "over the ground";
    // Lowered by 0.3 the capsule is 0.22 deep in the ground. Moving up opens the gap, so it must
    // be let go, or a sunken character could not get out.
    EXPECT_FALSE(SweepCapsule(kStanding.Translated({0, -0.3f, 0}), {0, 1, 0}, kSkin, kGround).hit)
        << "out of the ground";
}

TEST(SweepCapsuleTest, TouchesTheGroundAtOnceWhenPushedDown) {
    const SweepHit hit = SweepCapsule(kStanding, {0, -1, 0}, kSkin, kGround);
    ASSERT_TRUE(hit.hit);
    // The skin is already used up, so no part of the downward motion is free. The hit is still
    // reported, with the ground's normal, and that is how contact shows.
    EXPECT_NEAR(hit.fraction, 0, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0});
}

}  // namespace
