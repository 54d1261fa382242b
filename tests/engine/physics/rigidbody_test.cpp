// Rigid bodies over fixed steps: gravity, the four force modes, kinematic bodies, coming to rest on
// a box whatever the body's shape, fast bodies that must not fall through a thin floor, and the
// sleep of bodies at rest with what wakes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Runs rigid bodies through fixed steps of 0.02 seconds and compares position, velocity and sleep
// state with values worked out by hand. The base fixture makes bodies without a collider and
// floors given by the height of their top; a test adds the shape it needs and then advances the
// world. The sleep fixture builds on it and starts each test with a coin that has already landed
// and gone to sleep. Parameterised tests share one body of checks and take the force mode, shape
// or disturbance from a table.
constexpr float kDt = 0.02f;

class RigidbodyTest : public ::testing::Test {
protected:
    Rigidbody* Body(Vector3 at) {
        GameObject* go = world.CreateObject("body");
        go->transform().SetPosition(at);
        return go->AddComponent<Rigidbody>();
    }
    // The object's position is the box's centre, so it goes half the thickness below the wanted
    // top: Floor(1) is centred at 0.5 and spans 0 to 1. It reaches 10 units from the origin along
    // x and z.
    GameObject* Floor(float top, float thickness = 1) {
        GameObject* go = world.CreateObject("floor");
        go->transform().SetPosition({0, top - thickness / 2, 0});
        go->AddComponent<BoxCollider>(Vector3{}, Vector3{20, thickness, 20});
        return go;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kDt);
    }
    World world;
};

TEST_F(RigidbodyTest, GravityAcceleratesAFreeBody) {
    Rigidbody* body = Body({0, 10, 0});
    Steps(10);
    // Ten steps of 0.02 are 0.2 seconds, a speed of 1.962 downwards.
    EXPECT_NEAR(body->velocity.y, -9.81f * 0.2f, 1e-4f);
    // Each step adds gravity to the velocity, then moves by it.
    EXPECT_NEAR(body->transform().Position().y, 10 - 9.81f * kDt * kDt * 55, 1e-4f);
    // Without gravity the speed already gained must stay: nothing else slows a free body.
    body->useGravity = false;
    Steps(1);
    EXPECT_NEAR(body->velocity.y, -9.81f * 0.2f, 1e-4f);
}

struct ForceCase {
    std::string name;
    ForceMode mode;
    float change;  // of velocity, for a force of 10 on a mass of 2
};

class RigidbodyForceTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForceTest, ChangesVelocityOnTheNextStepOnly) {
    Rigidbody* body = Body({});
    body->mass = 2;
    body->useGravity = false;
    body->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_EQ(body->velocity.x, 0) << "not before the step";
    Steps(1);
    EXPECT_NEAR(body->velocity.x, GetParam().change, 1e-5f);
    // A force that stayed queued would change the velocity again in each of these steps.
    Steps(3);
    EXPECT_NEAR(body->velocity.x, GetParam().change, 1e-5f);
    // The first step already moves the body with its new velocity, hence four steps: an impulse
    // giving 5 moves it 5 * 4 * 0.02 = 0.4.
    EXPECT_NEAR(body->transform().Position().x, GetParam().change * 4 * kDt, 1e-4f);
}

// Force depends on both time and mass (10 * 0.02 / 2 = 0.1), Acceleration on time alone (0.2),
// Impulse on mass alone (10 / 2 = 5), and VelocityChange on neither.
INSTANTIATE_TEST_SUITE_P(
    Modes, RigidbodyForceTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 10 * kDt / 2},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 10 * kDt},
                      ForceCase{"Impulse", ForceMode::Impulse, 5},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 10}),
    [](const auto& p) { return p.param.name; });

TEST_F(RigidbodyTest, KinematicBodyStaysWhereGameCodePutsIt) {
    Rigidbody* body = Body({0, 5, 0});
    body->isKinematic = true;
    body->velocity = {1, 0, 0};
    // If this were kept until the body turns dynamic, the velocity at the end would be 101 instead
    // of 1.
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(body->transform().Position(), (Vector3{0, 5, 0}));
    body->isKinematic = false;
    body->useGravity = false;
    Steps(1);
    EXPECT_NEAR(body->velocity.x, 1, 1e-6f) << "forces given while kinematic are dropped";
}

struct RestCase {
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*shape)(GameObject&);
    float restingHeight;  // of the object's position above the floor's top
};

class RigidbodyRestTest : public RigidbodyTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RigidbodyRestTest, ComesToRestOnABox) {
    Floor(1);
    Rigidbody* body = Body({0.3f, 4, -0.2f});
    GetParam().shape(body->gameObject());
    // Three seconds: the longest fall here, 3 units, takes under 0.8, and the rest is time to
    // settle.
    Steps(150);
    const Vector3 p = body->transform().Position();
    EXPECT_NEAR(p.y, 1 + GetParam().restingHeight, 1e-3f);
    EXPECT_NEAR(p.x, 0.3f, 1e-4f);
    EXPECT_NEAR(body->velocity.Magnitude(), 0, 1e-3f);
    // The version is compared exactly, so creeping too slow for a position tolerance would still
    // show.
    const auto version = body->transform().Version();
    Steps(3);
    EXPECT_EQ(body->transform().Version(), version) << "a body at rest is left untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RigidbodyRestTest,
    ::testing::Values(
        RestCase{"Sphere", [](GameObject& g) { g.AddComponent<SphereCollider>(Vector3{}, 0.5f); },
                 0.5f},
        RestCase{"Box", [](GameObject& g) { g.AddComponent<BoxCollider>(); }, 0.5f},
        RestCase{"OffsetCapsule",
                 [](GameObject& g) {
                     // Centre 1 and half height 1 put the capsule's lowest point at the object's
                     // own position, so it rests at height 0.
                     g.AddComponent<CapsuleCollider>(Vector3{0, 1, 0}, 0.5f, 2.0f);
                 },
                 0.0f},
        RestCase{"ScaledBox",
                 [](GameObject& g) {
                     // The unit box becomes 3 high, which puts the centre 1.5 above the floor.
                     g.transform().SetLocalScale({2, 3, 2});
                     g.AddComponent<BoxCollider>();
                 },
                 1.5f}),
    [](const auto& p) { return p.param.name; });

TEST_F(RigidbodyTest, FastBodyStopsOnAThinFloor) {
    Floor(0, 0.2f);
    Rigidbody* body = Body({0, 3, 0});
    body->gameObject().AddComponent<SphereCollider>(Vector3{}, 0.25f);
    // From y = 3 the body would be near 1 after one step and near -1 after two. Neither end
    // position touches the floor, which spans -0.2 to 0, so the path between them has to be
    // checked.
    body->velocity = {0, -100, 0};  // two units a step
    Steps(5);
    EXPECT_NEAR(body->transform().Position().y, 0.25f, 1e-3f);
}

TEST_F(RigidbodyTest, SlidesAlongAWallItIsThrownAt) {
    Floor(0);
    GameObject* wall = world.CreateObject("wall");
    wall->transform().SetPosition({2, 1, 0});
    wall->AddComponent<BoxCollider>(Vector3{}, Vector3{1, 2, 20});
    Rigidbody* body = Body({0, 0.5f, 0});
    body->gameObject().AddComponent<SphereCollider>(Vector3{}, 0.5f);
    body->velocity = {5, 0, 2};
    Steps(25);
    const Vector3 p = body->transform().Position();
    // The wall's face is at 2 - 0.5 = 1.5, and the sphere's centre stops one radius before it.
    EXPECT_NEAR(p.x, 1.5f - 0.5f, 1e-3f);
    // Half a second at speed 2: neither the floor nor the wall takes away any of the motion along
    // z.
    EXPECT_NEAR(p.z, 1.0f, 1e-3f);
    EXPECT_NEAR(body->velocity.x, 0, 1e-4f);
}

// A coin lying on a floor as the game drops them, with a crate standing further along the floor.
class SleepTest : public RigidbodyTest {
protected:
    void SetUp() override {
        floor = Floor(0);
        crate = world.CreateObject("crate");
        crate->transform().SetPosition({8, 0.5f, 0});
        crate->AddComponent<BoxCollider>();
        coin = Body({0, 0.3f, 0});
        // The box's bottom is level with the object's position, so the coin lies on the floor at y
        // = 0. It drops 0.3, which takes about 0.25 seconds of the 0.8 stepped below.
        coin->gameObject().AddComponent<BoxCollider>(Vector3{0, 0.3f, 0},
                                                     Vector3{0.6f, 0.6f, 0.1f});
        Steps(40);
    }
    // Plain pointers to what lives in the world; the tests do not delete them.
    GameObject* floor = nullptr;
    GameObject* crate = nullptr;
    Rigidbody* coin = nullptr;
};

TEST_F(SleepTest, ABodyAtRestSleepsWhereItLanded) {
    ASSERT_TRUE(coin->IsSleeping());
    EXPECT_NEAR(coin->transform().Position().y, 0, 1e-3f);
    // Exactly zero, not merely small: a sleeping body keeps no remainder of its fall.
    EXPECT_EQ(coin->velocity, Vector3::Zero());
    const auto version = coin->transform().Version();
    Steps(20);
    EXPECT_TRUE(coin->IsSleeping());
    EXPECT_EQ(coin->transform().Version(), version);
}

struct WakeCase {
    std::string name;
    void (*disturb)(World&, Rigidbody& coin, GameObject& floor, GameObject& crate);
    // False demands that the coin stays exactly in place and is still asleep at the end.
    bool moves;
};

class SleepWakeTest : public SleepTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(SleepWakeTest, WakesOnlyWhenSomethingCouldMoveIt) {
    ASSERT_TRUE(coin->IsSleeping());
    GetParam().disturb(world, *coin, *floor, *crate);
    // Taken after the disturbance, so that a case which itself shifts the coin does not count as
    // movement.
    const Vector3 before = coin->transform().Position();
    Steps(10);
    const float moved = (coin->transform().Position() - before).Magnitude();
    if (GetParam().moves) {
        // Ten steps of free fall cover about 0.22, well over this bound.
        EXPECT_GT(moved, 0.01f);
    } else {
        EXPECT_EQ(moved, 0);
        EXPECT_TRUE(coin->IsSleeping());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Disturbances, SleepWakeTest,
    ::testing::Values(
        WakeCase{"Force",
                 [](World&, Rigidbody& c, GameObject&, GameObject&) {
                     c.AddForce({0, 8, 0}, ForceMode::VelocityChange);
                 },
                 true},
        WakeCase{"NewVelocity",
                 [](World&, Rigidbody& c, GameObject&, GameObject&) {
                     // Written straight to the member with no call such as AddForce, so the change
                     // has to be noticed from the value.
                     c.velocity = {2, 0, 0};
                 },
                 true},
        WakeCase{"Lifted",
                 [](World&, Rigidbody& c, GameObject&, GameObject&) {
                     c.transform().SetPosition({0, 1, 0});
                 },
                 true},
        WakeCase{"OwnColliderGrows",
                 [](World&, Rigidbody& c, GameObject&, GameObject&) {
                     // Twice the height around the same centre puts the bottom at -0.3, inside the
                     // floor, so the coin must be pushed out.
                     c.GetComponent<BoxCollider>()->SetSize({0.6f, 1.2f, 0.1f});
                 },
                 true},
        WakeCase{"FloorDisabled",
                 [](World&, Rigidbody&, GameObject& f, GameObject&) {
                     f.GetComponent<BoxCollider>()->SetEnabled(false);
                 },
                 true},
        WakeCase{"FloorLowered",
                 [](World&, Rigidbody&, GameObject& f, GameObject&) {
                     // The top drops from 0 to -1 and leaves the coin in the air.
                     f.transform().SetPosition({0, -1.5f, 0});
                 },
                 true},
        WakeCase{"FloorTurnedTrigger",
                 [](World&, Rigidbody&, GameObject& f, GameObject&) {
                     f.GetComponent<BoxCollider>()->SetTrigger(true);
                 },
                 true},
        WakeCase{"FloorGainsABody",
                 [](World&, Rigidbody&, GameObject& f, GameObject&) {
                     // Kinematic, so the floor itself does not fall; the coin is still expected to
                     // move, so a floor with a body no longer holds it up.
                     f.AddComponent<Rigidbody>()->isKinematic = true;
                 },
                 true},
        WakeCase{"GravityReversed",
                 [](World& w, Rigidbody&, GameObject&, GameObject&) {
                     // Changes no collider and no body, yet must reach those asleep.
                     w.Service<PhysicsWorld>().gravity = {0, 9.81f, 0};
                 },
                 true},
        WakeCase{"FarCrateMoved",
                 [](World&, Rigidbody&, GameObject&, GameObject& crate) {
                     // The crate then covers x = 8.5 to 9.5, far from the coin at 0.
                     crate.transform().SetPosition({9, 0.5f, 0});
                 },
                 false},
        WakeCase{"SameVelocitySetAgain",
                 [](World&, Rigidbody& c, GameObject&, GameObject&) { c.velocity = {}; }, false}),
    [](const auto& p) { return p.param.name; });

// Many coins lying in a row, some of them gone again: a crate set down among them wakes exactly
// the ones whose resting place it touches, however the world keeps its sleepers.
TEST_F(RigidbodyTest, AChangeWakesExactlyTheSleepersItTouches) {
    GameObject* floor = Floor(0);
    // The usual floor ends at x = 10; this one reaches 200 either way, enough for coins out to
    // 100.
    floor->GetComponent<BoxCollider>()->SetSize({400, 1, 20});
    std::vector<Rigidbody*> coins;
    for (int x = -100; x <= 100; ++x) {
        coins.push_back(Body({float(x), 0.3f, 0}));
        coins.back()->gameObject().AddComponent<BoxCollider>(Vector3{0, 0.3f, 0},
                                                             Vector3{0.6f, 0.6f, 0.1f});
    }
    Steps(40);
    for (Rigidbody* coin : coins) {
        // Removes the 101 coins from -100 to 0 while they sleep, leaving those from 1 to 100.
        if (coin->transform().Position().x <= 0) coin->gameObject().SetActive(false);
    }
    Steps(10);
    GameObject* crate = world.CreateObject("crate");
    // The crate covers x = 20 to 21. The coins at 20 and 21 reach 0.3 to each side and overlap it;
    // the one at 19 ends at 19.3 and the one at 22 begins at 21.7.
    crate->transform().SetPosition({20.5f, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    for (Rigidbody* coin : coins) {
        const float x = coin->transform().Position().x;
        if (x <= 0) continue;
        // No step has run since the crate appeared, so the wake must show at once. The exact
        // comparison relies on the coins having fallen straight down, without any drift in x.
        EXPECT_EQ(coin->IsSleeping(), x != 20 && x != 21) << "the coin at " << x;
    }
}

}  // namespace
