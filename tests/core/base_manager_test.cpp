// The manager singleton: made on first use, or the first such component to wake; empty again
// once its object is destroyed.
#include <gtest/gtest.h>

#include "core/base_manager.h"
#include "engine/scene/world.h"

namespace {

class TestManager : public BaseManager<TestManager> {};

TEST(BaseManager, FirstUseCreatesOneObjectNamedAfterTheClass) {
    engine::World world;
    TestManager* first = TestManager::Instance();
    EXPECT_EQ(first->gameObject().Name(), "TestManager");
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(world.ActiveScene().Roots().size(), 1u);
}

TEST(BaseManager, TheFirstComponentToWakeIsTheInstanceUntilItsObjectIsDestroyed) {
    engine::World world;
    auto* placed = world.CreateObject("Placed")->AddComponent<TestManager>();
    world.CreateObject("Second")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), placed);

    world.Destroy(&placed->gameObject());
    world.Step(0.02f);
    EXPECT_EQ(TestManager::ExistingInstance(), nullptr);
    EXPECT_EQ(TestManager::Instance()->gameObject().Name(), "TestManager");
}

}  // namespace
