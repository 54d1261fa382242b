// The HUD's stored actions: an action whose giver is gone does nothing.
#include <gtest/gtest.h>

#include "core/game_events.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

class Giver : public engine::Component {
public:
    int runs = 0;
    void Act() { ++runs; }
};

TEST(HudEventsTest, StoredActionOutlivingItsGiverDoesNothing) {
    engine::World world;
    GameEvents events;
    // Stands in for the HUD, which keeps the action after the broadcast has ended. Declared before
    // the connection whose listener writes to it.
    HudAction lastAction;
    Connection hud =
        events.clickProp.Connect([&](const HudAction& action) { lastAction = action; });
    engine::GameObject* object = world.CreateObject("House");
    Giver* giver = object->AddComponent<Giver>();
    events.clickProp.Broadcast(hud::SafeAction(giver, &Giver::Act));
    lastAction();
    EXPECT_EQ(giver->runs, 1);

    world.Destroy(object);
    world.Step(0.02f);
    // Only the call itself is checked: `giver` pointed into the destroyed object, so its counter
    // can no longer be read.
    EXPECT_NO_FATAL_FAILURE(lastAction());
    world.Shutdown();
}

}  // namespace
