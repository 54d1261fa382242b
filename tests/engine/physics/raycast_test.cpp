// Ray casts and sphere overlaps through a running world: the nearest solid collider, what is
// never hit (triggers, disabled or destroyed colliders, the one holding the origin), and colliders
// that moved, turned or scaled since the last physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Places box, sphere and capsule colliders in a world and asks the static Physics queries what a
// ray or a sphere meets. The queries take no world as an argument, so the fixture's world only has
// to be alive while they run. Most tests build crates, change them through their transform or
// collider, and query again with no physics step between, so a stale position or shape shows as a
// wrong name or distance. The last test has no world at all and expects empty answers.
class RaycastTest : public ::testing::Test {
protected:
    // The box is centred on the object and size is its full edge length: a default crate at z = 10
    // spans 9.5 to 10.5, which is where the distances below come from.
    GameObject* Crate(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
        GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider>(Vector3{}, size);
        return go;
    }
    // The name of what a ray from the origin along +z hits first, "" for nothing.
    std::string Ahead(float maxDistance = Physics::kInfinity, Vector3 from = {}) {
        RaycastHit hit;
        if (!Physics::Raycast(from, {0, 0, 1}, maxDistance, hit)) return "";
        return hit.gameObject->Name();
    }
    World world;
};

TEST_F(RaycastTest, ReportsTheNearestSolidColliderWithPointNormalAndDistance) {
    Crate("far", {0, 0, 30});
    Crate("near", {0, 0, 10});
    Crate("aside", {3, 0, 5});
    RaycastHit hit;
    // The direction has length 2, yet the distance expected is 9.5 and not 4.75: distances are in
    // world units whatever the direction's length.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, Physics::kInfinity, hit));
    EXPECT_EQ(hit.gameObject->Name(), "near");
    EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_EQ(hit.point, (Vector3{0, 0, 9.5f}));
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
}

TEST_F(RaycastTest, MaximumDistanceBoundsTheSearch) {
    Crate("crate", {0, 0, 10});
    // The near face is at 9.5 and the bound is inclusive: 9.4 falls short, exactly 9.5 hits.
    EXPECT_EQ(Ahead(9.4f), "");
    EXPECT_EQ(Ahead(9.5f), "crate");
    EXPECT_EQ(Ahead(), "crate");
    // Far beyond the grid's cells on both sides of the crate.
    EXPECT_EQ(Ahead(Physics::kInfinity, {0, 0, -5000}), "crate");
}

TEST_F(RaycastTest, SeesPastTriggersAndWhatHoldsTheOrigin) {
    Crate("zone", {0, 0, 5})->GetComponent<BoxCollider>()->SetTrigger(true);
    // Spans -1 to 1 on each axis, so the ray starts inside it and must pass out through its far
    // side unreported.
    Crate("self", {0, 0, 0}, {2, 2, 2});
    Crate("wall", {0, 0, 12});
    EXPECT_EQ(Ahead(), "wall");
}

TEST_F(RaycastTest, IgnoresDisabledInactiveAndDestroyedColliders) {
    GameObject* a = Crate("disabled", {0, 0, 4});
    GameObject* b = Crate("inactive", {0, 0, 6});
    GameObject* c = Crate("destroyed", {0, 0, 8});
    Crate("wall", {0, 0, 12});
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    b->SetActive(false);
    world.Destroy(c);
    // Destroy is followed by a whole step before the ray is cast; what a ray meets between the two
    // is not fixed here.
    world.Step(0.02f);
    EXPECT_EQ(Ahead(), "wall");
}

TEST_F(RaycastTest, FollowsMovesTurnsAndScalesAtOnce) {
    GameObject* crate = Crate("crate", {5, 0, 10});
    EXPECT_EQ(Ahead(), "");
    crate->transform().SetPosition({0, 0, 10});  // no physics step in between
    EXPECT_EQ(Ahead(), "crate");
    // A plank 4 wide and 0.1 thick, its end just across the ray.
    crate->transform().SetLocalScale({4, 1, 0.1f});
    // The plank spans x = -0.1 to 3.9, so the ray passes 0.1 inside its end and meets the front
    // face at 10 - 0.05.
    crate->transform().SetPosition({1.9f, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 1}, Physics::kInfinity, hit));
    EXPECT_NEAR(hit.distance, 9.95f, 1e-4f);
    // The long side now lies along z and the plank covers only x = 1.85 to 1.95, clear of the ray.
    crate->transform().SetEulerAngles({0, 90, 0});  // now along the ray, beside it
    EXPECT_EQ(Ahead(), "");
    crate->transform().SetPosition({1, 0, 10});
    crate->transform().SetEulerAngles({0, 45, 0});  // across the ray at a slant
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 1}, Physics::kInfinity, hit));
    // The slanted centre plane crosses x = 0 at z = 11; half the thickness, 0.05, measured along a
    // ray at 45 degrees is 0.05 * sqrt(2), giving about 10.93.
    EXPECT_NEAR(hit.distance, 11 - 0.05f * std::sqrt(2.0f), 1e-3f);
    EXPECT_EQ(hit.normal, (Vector3{-std::sqrt(0.5f), 0, -std::sqrt(0.5f)}));
}

TEST_F(RaycastTest, FollowsCollidersThroughParentsSharedObjectsAndRejoins) {
    GameObject* cart = Crate("cart", {5, 0, 10});
    auto* front = cart->GetComponent<BoxCollider>();
    auto* back = cart->AddComponent<BoxCollider>(Vector3{0, 0, 5}, Vector3{1, 1, 1});
    // The 19.5 expected later needs SetParent to keep the world position: the load then sits 10
    // behind the cart, not 20.
    Crate("load", {5, 0, 20})->transform().SetParent(&cart->transform());
    // A miss gives -1, which no hit can report as its distance.
    auto hitDistance = [] {
        RaycastHit hit;
        return Physics::Raycast({}, {0, 0, 1}, Physics::kInfinity, hit) ? hit.distance : -1.0f;
    };
    // One move brings three boxes onto the ray, with faces at 9.5, 14.5 and 19.5; switching off
    // the nearest uncovers the next.
    cart->transform().SetPosition({0, 0, 10});
    EXPECT_FLOAT_EQ(hitDistance(), 9.5f);
    front->SetEnabled(false);
    EXPECT_FLOAT_EQ(hitDistance(), 14.5f) << "the cart's other collider moved with it";
    back->SetEnabled(false);
    EXPECT_FLOAT_EQ(hitDistance(), 19.5f) << "the load moved with its parent";
    front->SetEnabled(true);
    cart->transform().SetPosition({0, 0, 4});
    EXPECT_FLOAT_EQ(hitDistance(), 3.5f) << "a collider that rejoined is followed again";
    // The back collider is still disabled, so past the trigger comes the load at z = 14, its face
    // at 13.5.
    front->SetTrigger(true);
    EXPECT_FLOAT_EQ(hitDistance(), 13.5f);
    front->SetTrigger(false);
    cart->transform().SetPosition({0, 0, 8});
    EXPECT_FLOAT_EQ(hitDistance(), 7.5f) << "solid again, and still followed";
}

TEST_F(RaycastTest, FollowsShapeChanges) {
    GameObject* crate = Crate("crate", {0, 3, 10});
    EXPECT_EQ(Ahead(), "");
    // Grown to 7 high around y = 3, the box spans -0.5 to 6.5 and now reaches down to the ray at y
    // = 0.
    crate->GetComponent<BoxCollider>()->SetSize({1, 7, 1});
    EXPECT_EQ(Ahead(), "crate");
    crate->GetComponent<BoxCollider>()->SetCenter({0, 10, 0});
    EXPECT_EQ(Ahead(), "");
}

TEST_F(RaycastTest, HitsSpheresAndCapsulesOfScaledObjects) {
    GameObject* ball = world.CreateObject("ball");
    ball->transform().SetPosition({0, 0, 10});
    ball->transform().SetLocalScale({1, 3, 1});  // the largest axis scales the radius
    ball->AddComponent<SphereCollider>(Vector3{}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 1}, Physics::kInfinity, hit));
    // The radius becomes 0.5 * 3 = 1.5 in every direction, also along z where the scale is 1: 10 -
    // 1.5 = 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    GameObject* guard = world.CreateObject("guard");
    guard->transform().SetPosition({0, -0.5f, 5});
    guard->AddComponent<CapsuleCollider>(Vector3{0, 1, 0}, 0.5f, 2.0f);
    ASSERT_TRUE(Physics::Raycast({0, 5, 5}, {0, -1, 0}, Physics::kInfinity, hit));
    EXPECT_EQ(hit.gameObject, guard);
    // The capsule's centre is at y = 0.5 and its height of 2 includes the round ends, so its top
    // is at 1.5, which is 3.5 below the ray's start.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
}

TEST_F(RaycastTest, BadRaysHitNothing) {
    Crate("crate", {0, 0, 10});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({}, {nan, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({}, {0, 0, 1}, -1));
    // Comparisons with NaN are false, so a plain test for a negative distance would not catch this
    // one.
    EXPECT_FALSE(Physics::Raycast({}, {0, 0, 1}, nan));
}

TEST_F(RaycastTest, OverlapSphereListsTouchingCollidersInJoiningOrder) {
    Crate("b", {1.2f, 0, 0});
    Crate("far", {5, 0, 0});
    Crate("a", {-1.2f, 0, 0});
    Crate("zone", {0, 1.2f, 0})->GetComponent<BoxCollider>()->SetTrigger(true);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        out.reserve(cs.size());
        for (Collider* c : cs)
            out.push_back(c->gameObject().Name());
        return out;
    };
    // Both boxes begin 0.7 from the centre, so distance cannot order them; "b" comes first because
    // it was created first.
    EXPECT_EQ(names(Physics::OverlapSphere({}, 1)), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(names(Physics::OverlapSphere({}, 1, TriggerQuery::Include)),
              (std::vector<std::string>{"b", "a", "zone"}));
}

TEST(PhysicsWithoutWorldTest, QueriesFindNothing) {
    EXPECT_FALSE(Physics::Raycast({}, {0, 0, 1}));
    EXPECT_TRUE(Physics::OverlapSphere({}, 1).empty());
}

}  // namespace
