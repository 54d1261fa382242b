// The HUD's typed senders: a listener of the declared type receives them, and a stored action
// whose giver is gone does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hud_events.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

struct HudListener {
    std::vector<std::string> seen;
    HudAction lastAction;
    // Listeners take the events' arguments by value, as their callbacks are typed.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void Tips(std::string tip) { seen.push_back("tips:" + tip); }
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void Prop(std::string title, Icon icon, std::string down) {
        seen.push_back("prop:" + title + "|" + icon.sprite + "|" + down);
    }
    void Click(HudAction action) { lastAction = std::move(action); }
};

class Giver : public engine::Component {
public:
    int runs = 0;
    void Act() { ++runs; }
};

class HudEventsTest : public ::testing::Test {
protected:
    void SetUp() override { EventCenter::Clear(); }
    void TearDown() override {
        world.Shutdown();
        EventCenter::Clear();
    }
    engine::World world;
    HudListener hud;
};

TEST_F(HudEventsTest, SendersReachListenersOfTheDeclaredTypes) {
    EventCenter::AddListener(EventType::DownTips, DownTipsCallBack(&hud, &HudListener::Tips));
    EventCenter::AddListener(EventType::PropTips, PropTipsCallBack(&hud, &HudListener::Prop));
    hud::DownTips("Need a crowbar");
    hud::PropTips("NEW TOOL UNLOCKED!", Icon{"crowbar"}, "Crowbar");
    EXPECT_EQ(hud.seen, (std::vector<std::string>{"tips:Need a crowbar",
                                                  "prop:NEW TOOL UNLOCKED!|crowbar|Crowbar"}));
}

TEST_F(HudEventsTest, StoredActionOutlivingItsGiverDoesNothing) {
    EventCenter::AddListener(EventType::ClickProp, ClickPropCallBack(&hud, &HudListener::Click));
    engine::GameObject* object = world.CreateObject("House");
    Giver* giver = object->AddComponent<Giver>();
    hud::ClickProp(hud::SafeAction(giver, &Giver::Act));
    hud.lastAction();
    EXPECT_EQ(giver->runs, 1);

    world.Destroy(object);
    world.Step(0.02f);
    EXPECT_NO_FATAL_FAILURE(hud.lastAction());
}

}  // namespace
