// The character controller on a flat island: walking, sliding along walls and into corners,
// stepping onto low ledges, climbing gentle ramps but not steep ones, the grounded flag, and moves
// that must not pass through thin walls or stay stuck inside a box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/separation.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr float kSkin = 0.08f;  // the controller's default skin width: it floats this high

class CharacterControllerTest : public ::testing::Test {
protected:
    // The ground's centre is half a unit down and it is one unit thick, so its top face lies at y
    // = 0 and it reaches 30 units each way. The capsule's centre sits 1 above the object and its
    // height is 2, so the object's position is the lowest point of the capsule. Starting it at
    // kSkin puts it at the resting height from the outset, with no fall needed first.
    void SetUp() override {
        Block("ground", {0, -0.5f, 0}, {60, 1, 60});
        robber_ = world_.CreateObject("robber");
        robber_->transform().SetPosition({0, kSkin, 0});
        cc_ = robber_->AddComponent<CharacterController>(0.5f, 2.0f, Vector3{0, 1, 0});
    }
    // `at` is the centre of the box and `size` its full extents, so the near face of a wall is
    // half its thickness before `at`. The turn is about that same centre. The object is returned
    // for tests that go on to change its collider.
    GameObject* Block(const std::string& name, Vector3 at, Vector3 size, Vector3 euler = {}) {
        GameObject* go = world_.CreateObject(name);
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles(euler);
        go->AddComponent<BoxCollider>(Vector3{}, size);
        return go;
    }
    // Walks `frames` moves of `step` across plus a little fall, as game code does each frame.
    void Walk(Vector3 step, int frames) {
        // The fall is a fixed 0.05 per move whatever the stride, so long and short strides press
        // on the ground equally.
        for (int i = 0; i < frames; ++i)
            cc_->Move(step + Vector3{0, -0.05f, 0});
    }
    // This is the foot of the capsule and not its middle: standing on ground at height h it reads
    // h + kSkin.
    Vector3 Where() const { return robber_->transform().Position(); }

    // robber_ and cc_ point into this world and the fixture never deletes them. They are null
    // until SetUp has run.
    World world_;
    GameObject* robber_ = nullptr;
    CharacterController* cc_ = nullptr;
};

TEST_F(CharacterControllerTest, WalksOnFlatGroundAndStaysGrounded) {
    // The move asks for 0.1 down with only the skin of 0.08 below the foot, which would end at
    // -0.02. The ground has to absorb the fall without shortening the part across.
    EXPECT_TRUE(Has(cc_->Move({1, -0.1f, 0.5f}), CollisionFlags::Below));
    EXPECT_TRUE(cc_->isGrounded());
    EXPECT_EQ(Where(), (Vector3{1, kSkin, 0.5f}));
    // Walking without any fall still finds the ground under the feet.
    cc_->Move({0.2f, 0, 0});
    EXPECT_TRUE(cc_->isGrounded());
    EXPECT_NEAR(Where().y, kSkin, 1e-4f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    // The near face is at x = 3. The wall runs 20 units each way along z, so a slide of 4 cannot
    // reach its end.
    Block("wall", {3.5f, 2, 0}, {1, 4, 40});
    const CollisionFlags flags = cc_->Move({4, -0.1f, 4});
    EXPECT_TRUE(Has(flags, CollisionFlags::Sides));
    EXPECT_TRUE(Has(flags, CollisionFlags::Below));
    // The axis stops a radius and a skin before the face, at 3 - 0.5 - 0.08 = 2.42, although the
    // move asked for 4.
    EXPECT_NEAR(Where().x, 3 - 0.5f - kSkin, 1e-3f);
    EXPECT_NEAR(Where().z, 4, 1e-3f) << "the part along the wall is kept";
    EXPECT_NEAR(Where().y, kSkin, 1e-3f) << "a wall neither lifts nor sinks";
}

TEST_F(CharacterControllerTest, SlidesAlongATurnedWall) {
    // A wall at 45 degrees across the path: walking +x turns into walking along it.
    Block("wall", {4, 2, 0}, {1, 4, 40}, {0, 45, 0});
    // 8 units are asked for in all. The face stops the straight walk at about x = 2.47, and from
    // there each 0.2 along +x keeps only its part along the wall, 0.1 in x and 0.1 in z. The
    // remaining 5.5 or so units thus give z of roughly 2.8, well over the 2 asked for below.
    Walk({0.2f, 0, 0}, 40);
    const Vector3 p = Where();
    EXPECT_GT(p.z, 2.0f) << "deflected along the wall";
    RaycastHit hit;
    // The ray starts on the capsule's axis and runs squarely at the face, so its length is the
    // shortest distance from axis to wall. It begins inside the robber's own capsule, which works
    // because a ray does not hit a collider that holds its origin. The direction is not of unit
    // length, yet the distance comes back in world units.
    ASSERT_TRUE(Physics::Raycast(p + Vector3{0, 1, 0}, {1, 0, -1}, 5, hit));
    EXPECT_NEAR(hit.distance, 0.5f + kSkin, 2e-3f) << "kept a skin away from the face";
}

TEST_F(CharacterControllerTest, StopsInACorner) {
    // Both near faces lie at 3 and the walls overlap where they meet, so there is no gap to slip
    // into. Sliding along one wall leads straight into the other, and the slide off the second
    // must not push back through the first.
    Block("east", {3.5f, 2, 0}, {1, 4, 40});
    Block("north", {0, 2, 3.5f}, {40, 4, 1});
    // 9 units are asked for on each axis, so most of the moves are made while already wedged in
    // the corner.
    Walk({0.3f, 0, 0.3f}, 30);
    EXPECT_NEAR(Where().x, 2.42f, 1e-3f);
    EXPECT_NEAR(Where().z, 2.42f, 1e-3f);
}

TEST_F(CharacterControllerTest, DoesNotPassThroughAThinWallInOneLongMove) {
    Block("fence", {3, 1, 0}, {0.05f, 2, 10});
    // The end point, x = 20, is far beyond the fence and overlaps nothing, so only a test of the
    // whole path can find it. The near face at 2.975 leaves the axis at 2.395.
    cc_->Move({20, 0, 0});
    EXPECT_NEAR(Where().x, 3 - 0.025f - 0.5f - kSkin, 1e-3f);
}

// `height` is measured from the ground's top to the ledge's top, and `climbs` says whether the
// controller's default step offset should let the robber up.
struct LedgeCase {
    std::string name;
    float height;
    bool climbs;
    float stride = 0.1f;  // per move; 0.6 is a run at a low frame rate
};

class CharacterLedgeTest : public CharacterControllerTest,
                           public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(CharacterLedgeTest, StepsOntoLedgesLowerThanTheStepOffset) {
    const float h = GetParam().height;
    // Half the height as the centre stands the ledge on the ground at y = 0, whatever h is.
    Block("ledge", {22, h / 2, 0}, {40, h, 10});  // its edge at x = 2
    const float stride = GetParam().stride;
    // The cast drops the remainder: a stride of 0.1 gives 45 moves and 4.5 units, a stride of 0.6
    // gives 7 moves and 4.2 units. That is why a climber is only asked to get beyond 3.9.
    Walk({stride, 0, 0}, int(4.5f / stride));
    if (GetParam().climbs) {
        EXPECT_NEAR(Where().y, h + kSkin, 1e-3f);
        EXPECT_GT(Where().x, 3.9f);
        EXPECT_TRUE(cc_->isGrounded());
    } else {
        EXPECT_NEAR(Where().y, kSkin, 1e-3f);
        // The bound is the ledge's edge rather than an exact stop, because the rounded foot can
        // come nearer to a low edge than the 1.42 that a tall wall would allow.
        EXPECT_LT(Where().x, 2.0f);
        EXPECT_TRUE(Has(cc_->collisionFlags(), CollisionFlags::Sides));
    }
}

// 0.28 must be climbed and 0.33 refused, so these two cases pin the default step offset between
// them; a change of that default has to change them too. The runs at 0.6 check that a long move
// neither trips on a kerb nor carries the robber onto a ledge that is too high. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterLedgeTest,
                         ::testing::Values(LedgeCase{"Kerb", 0.15f, true},
                                           LedgeCase{"JustBelowTheOffset", 0.28f, true},
                                           LedgeCase{"JustAboveTheOffset", 0.33f, false},
                                           LedgeCase{"Crate", 0.6f, false},
                                           LedgeCase{"KerbAtARun", 0.15f, true, 0.6f},
                                           LedgeCase{"LowCrateAtARun", 0.45f, false, 0.6f}),
                         [](const auto& p) { return p.param.name; });

struct RampCase {
    std::string name;
    float degrees;
    bool climbs;
};

class CharacterRampTest : public CharacterControllerTest,
                          public ::testing::WithParamInterface<RampCase> {};

TEST_P(CharacterRampTest, ClimbsOnlySlopesWithinTheLimit) {
    // A ramp whose top face rises from the ground at x = 2 along +x.
    const Quaternion tilt = Quaternion::Euler(0, 0, GetParam().degrees);
    const Vector3 along = tilt * Vector3::Right(), up = tilt * Vector3::Up();
    // The centre is found from the foot of the slope: half the length, 10, up along the face, then
    // half the thickness, 0.5, back down through it. That keeps the lower edge of the top face at
    // (2, 0) for each angle. At 20 degrees `along` is (0.94, 0.34) and `up` is (-0.34, 0.94),
    // giving a centre of about (11.57, 2.95).
    Block("ramp", Vector3{2, 0, 0} + along * 10 - up * 0.5f, {20, 1, 10},
          {0, 0, GetParam().degrees});
    // 6 units are asked for, some 4 of them past the foot of the ramp. At 20 degrees that could
    // rise about 1.46, so the bound of 1.0 leaves room for progress lost to the slope.
    Walk({0.1f, 0, 0}, 60);
    if (GetParam().climbs) {
        EXPECT_GT(Where().y, 1.0f);
        EXPECT_TRUE(cc_->isGrounded());
    } else {
        // The bounds are loose because the robber may still step a little way up the foot of a
        // steep face; what it must not do is keep gaining height over the 60 moves.
        EXPECT_LT(Where().y, 0.35f) << "no higher than a step";
        EXPECT_LT(Where().x, 2.5f);
    }
}

// 40 degrees must be climbed and 55 refused, so the default slope limit has to lie between them.
INSTANTIATE_TEST_SUITE_P(Slopes, CharacterRampTest,
                         ::testing::Values(RampCase{"Gentle", 20, true},
                                           RampCase{"NearTheLimit", 40, true},
                                           RampCase{"Steep", 55, false},
                                           RampCase{"Cliff", 75, false}),
                         [](const auto& p) { return p.param.name; });

TEST_F(CharacterControllerTest, GroundedOnlyWhenTheLastMoveEndedOnSomething) {
    // From 3 a fall of 0.5 ends at 2.5, still in the air, so neither the returned flags nor the
    // grounded state may report ground.
    robber_->transform().SetPosition({0, 3, 0});
    EXPECT_FALSE(Has(cc_->Move({0, -0.5f, 0}), CollisionFlags::Below));
    EXPECT_FALSE(cc_->isGrounded());
    cc_->Move({0, -10, 0});  // lands, however far the fall asked to go
    EXPECT_TRUE(cc_->isGrounded());
    EXPECT_NEAR(Where().y, kSkin, 1e-4f);
    cc_->Move({0, 1, 0});
    EXPECT_FALSE(cc_->isGrounded()) << "jumping";
    // Falls back from 1.08 to the ground, so the last flags hold Below again. The tiny move that
    // follows must return those flags, and without this landing there would be nothing to keep.
    cc_->Move({0, -1, 0});
    const Vector3 before = Where();
    EXPECT_TRUE(Has(cc_->Move({0.0005f, 0, 0}), CollisionFlags::Below))
        << "a move below the minimum is dropped and keeps the last flags";
    EXPECT_EQ(Where(), before);
}

TEST_F(CharacterControllerTest, ReportsBumpingIntoACeiling) {
    Block("ceiling", {0, 3, 0}, {10, 1, 10});  // its underside at 2.5
    const CollisionFlags flags = cc_->Move({0, 1, 0});
    EXPECT_TRUE(Has(flags, CollisionFlags::Above));
    // The head is 2 above the foot, so the foot stops at 2.5 - 2 - 0.08 = 0.42 and only 0.34 of
    // the rise is used.
    EXPECT_NEAR(Where().y, 2.5f - 2 - kSkin, 1e-3f);
}

TEST_F(CharacterControllerTest, WalksThroughTriggersItsOwnCollidersAndOverOthersNot) {
    // The zone fills x from 1.5 to 2.5 right across the path, so the full 4 units are reached only
    // if triggers do not block.
    Block("zone", {2, 1, 0}, {1, 2, 1})->GetComponent<BoxCollider>()->SetTrigger(true);
    // The sphere is wider than the capsule by 0.3 and overlaps it from the start, so it would hold
    // the robber in place if its own colliders counted as obstacles.
    robber_->AddComponent<SphereCollider>(Vector3{0, 1, 0}, 0.8f);  // its own, e.g. a reach
    cc_->Move({4, 0, 0});
    EXPECT_NEAR(Where().x, 4, 1e-4f);
    GameObject* guard = world_.CreateObject("guard");
    guard->transform().SetPosition({6, kSkin, 0});
    guard->AddComponent<CharacterController>(0.5f, 2.0f, Vector3{0, 1, 0});
    // Two radii and one skin separate the axes: 6 - 0.5 - 0.5 - 0.08 = 4.92. The robber's wider
    // sphere would have met the guard already at 4.7, so the result also shows that only the
    // capsule is moved against others.
    cc_->Move({4, 0, 0});
    EXPECT_NEAR(Where().x, 5 - kSkin, 1e-3f) << "another character blocks";
}

TEST_F(CharacterControllerTest, GetsOutOfABoxItStartsIn) {
    // A crate dropped onto the robber's right side.
    const Collider* crate = Block("crate", {0.6f, 1, 0}, {1, 2, 1})->GetComponent<BoxCollider>();
    // Guards the setup: the crate begins at x = 0.1 and the capsule reaches 0.5, so they overlap
    // by 0.4. Without an overlap the checks below would pass for nothing.
    ASSERT_TRUE(geom::Overlap(cc_->WorldShape(), crate->WorldShape()));
    // The move itself goes down and along z, so the way out along -x must come from the controller
    // pushing itself free. Leaving that way takes a little over 0.4, while leaving along z would
    // take about 1.
    cc_->Move({0, -0.1f, 0.1f});
    EXPECT_FALSE(geom::Overlap(cc_->WorldShape(), crate->WorldShape()));
    EXPECT_LT(Where().x, -0.4f) << "pushed out the short way";
}

}  // namespace
