// Broken invariants of the lifecycle: a component list or a hierarchy changed while the engine
// walks it. Checks are fatal in the test executables (as in debug builds); a release build logs
// the same message as an error.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/log/check.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

class Hooks : public Component {
public:
    std::function<void()> onEnable, onDisable, onDestroy;
    void OnEnable() override { Run(onEnable); }
    void OnDisable() override { Run(onDisable); }
    void OnDestroy() override { Run(onDestroy); }

private:
    static void Run(const std::function<void()>& f) {
        if (f) f();
    }
};

class Plain : public Component {};

// An object "a" with a hook component before a plain one, deactivated after setting up.
struct TwoComponents {
    World world;
    GameObject* object = world.CreateObject("a");
    Hooks* hooks = object->AddComponent<Hooks>();
    Plain* plain = object->AddComponent<Plain>();
};

const char* const kRemovedWhileWalked =
    R"(check failed: RemoveComponent\(.*Plain\) on "a" while the engine calls the lifecycle)";

class LifecycleDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        Log::SetEcho(false);
    }
};

TEST_F(LifecycleDeathTest, RemovingAComponentFromALifecycleCallbackOfItsObject) {
    // Each way the engine walks an object's components, with a callback that removes the next one.
    const std::function<void(TwoComponents&)> walks[] = {
        [](TwoComponents& s) {
            s.hooks->onDisable = [&s] { s.object->RemoveComponent(s.plain); };
            s.object->SetActive(false);
        },
        [](TwoComponents& s) {
            s.object->SetActive(false);
            s.hooks->onEnable = [&s] { s.object->RemoveComponent(s.plain); };
            s.object->SetActive(true);
        },
        [](TwoComponents& s) {
            s.hooks->onDestroy = [&s] { s.object->RemoveComponent(s.plain); };
            s.world.Destroy(s.object);
            s.world.Step(1 / 60.f);
        },
    };
    for (const auto& walk : walks) {
        EXPECT_DEATH(
            {
                TwoComponents scene;
                walk(scene);
            },
            kRemovedWhileWalked);
    }
}

TEST_F(LifecycleDeathTest, AddingAChildToAnObjectBeingDestroyed) {
    EXPECT_DEATH(
        {
            TwoComponents s;
            s.hooks->onDestroy = [&s] { s.world.CreateObject("late", &s.object->transform()); };
            s.world.Destroy(s.object);
            s.world.Step(1 / 60.f);
        },
        "check failed: the objects below \"a\" changed while it was being destroyed");
}

TEST(LifecycleChecks, AReleaseBuildLogsTheBrokenInvariantAndGoesOn) {
    Log::SetEcho(false);
    SetChecksFatal(false);
    test_log::ExpectError("RemoveComponent");
    TwoComponents s;
    s.hooks->onDisable = [&s] { s.object->RemoveComponent(s.plain); };
    s.object->SetActive(false);
    SetChecksFatal(true);
    EXPECT_EQ(s.object->GetComponent<Plain>(), nullptr);
}

}  // namespace
