// The holds of the game: owners, the order of the record, a second take or release, owners that
// are destroyed, and a release by another owner.
#include "game/holds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace {

using Names = std::vector<std::string>;

// Takes and releases holds for owners that are bare components in a small world, and reads the
// result through Any and Names. Take gives an id, and Release needs that id together with the
// owner that took it.
class Owner : public engine::Component {};

class HoldsTest : public ::testing::Test {
protected:
    Owner& MakeOwner(const char* name) { return *world.CreateObject(name)->AddComponent<Owner>(); }

    // Declared before the holds, so the owners living in it are destroyed after them.
    engine::World world;
    Holds holds;
};

TEST_F(HoldsTest, PausedWhileAnyHoldIsTakenAndReleasingTwiceIsHarmless) {
    Owner& panel = MakeOwner("Panel");
    Owner& flight = MakeOwner("Camera");
    EXPECT_FALSE(holds.Any());
    const HoldId panelHold = holds.Take(panel, "panel");
    const HoldId flightHold = holds.Take(flight, "camera flight");
    EXPECT_EQ(holds.Take(panel, "panel"), panelHold) << "an owner holds once";
    EXPECT_EQ(holds.Names(), (Names{"panel", "camera flight"}));
    holds.Release(panelHold, panel);
    EXPECT_TRUE(holds.Any()) << "the flight still holds";
    // Neither an ended id nor 0 may touch the flight's hold.
    holds.Release(panelHold, panel);
    holds.Release(0, panel);
    EXPECT_EQ(holds.Names(), Names{"camera flight"});
    holds.Release(flightHold, flight);
    EXPECT_FALSE(holds.Any());
    EXPECT_NE(holds.Take(panel, "panel"), panelHold) << "a new hold is a new id";
}

TEST_F(HoldsTest, AHoldEndsWithItsDestroyedOwner) {
    engine::GameObject* object = world.CreateObject("Pickup");
    Owner& pickup = *object->AddComponent<Owner>();
    holds.Take(pickup, "camera flight");
    world.Destroy(object);
    // The hold is checked after a full step, once the destruction has been carried out.
    world.Step(0.02f);
    EXPECT_FALSE(holds.Any());
    EXPECT_TRUE(holds.Names().empty());
}

#if GTEST_HAS_DEATH_TEST
class HoldsDeathTest : public HoldsTest {
protected:
    // The threadsafe style starts the test again in a new process up to the dying statement,
    // instead of going on from a bare fork.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(HoldsDeathTest, ReleasingAnotherOwnersHoldIsABrokenInvariant) {
    Owner& panel = MakeOwner("Panel");
    Owner& stranger = MakeOwner("Stranger");
    const HoldId id = holds.Take(panel, "panel");
    // The release runs in a child process, and the text is matched against what that process
    // writes to its error output.
    EXPECT_DEATH(holds.Release(id, stranger), "the hold 'panel' released by another owner");
}
#endif  // GTEST_HAS_DEATH_TEST

}  // namespace
