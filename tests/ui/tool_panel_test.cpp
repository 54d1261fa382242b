// The tool panel: what each row shows for its lock, level and the coins at hand, buying a level
// (saved with the payment), the top level that sells nothing, a free level only after a watched
// video, and the staging and hand-back of the camera.
#include "ui/tool_panel.h"
#include "core/add_game_service.h"
#include "game/android_ads_bridge.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/follow_camera.h"
#include "player/player_fixture.h"

namespace {

// Row indexes, used by the helpers here and by AskForFreeLevel. RowOf knows only these four:
// another index would fall through to the speed row.
constexpr std::size_t kCrowbar = 0, kGlove = 1, kBat = 2, kSpeed = 5;

// Builds a closed panel with the smallest row tree it can fill, plus a following camera and the
// two markers used for staging. Tests set progress and coins first, then call Open, and read the
// result back through the row's child paths.
class ToolPanelTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddGameService<AndroidAdsBridge>(world, "AndroidAdsBridge");
        engine::GameObject* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        follow = cam->AddComponent<FollowCamera>();
        follow->followTarget = player;
        engine::GameObject* object = world.CreateObject("ToolPanel");
        // Switched off before the component is added, so that the rows and markers can be filled
        // in before Open activates the panel.
        object->SetActive(false);
        panel = object->AddComponent<ToolPanel>();
        // The list holds pointers to members of ToolPanel, so each row field it names gets its own
        // row object.
        for (auto field : kToolPanelRows)
            panel->*field = Row(*object);
        panel->playerMarker = world.CreateObject("PlayerSpot");
        panel->playerMarker->transform().SetPosition({3, 0, 4});
        panel->cameraMarker = world.CreateObject("CameraSpot");
        panel->cameraMarker->transform().SetPosition({3, 2, 9});
        // The three tools start owned, which leaves their rows unlocked unless a test takes one
        // away.
        SetProgress([](Progress& p) { p.bag.crowbar = p.bag.boxingGlove = p.bag.cudgel = true; });
    }

    // The child names are part of the contract, odd spelling included, because rows are read by
    // paths such as "UnLocak/UpOnBtn/Text". LockScall sits beside UnLocak rather than under it, so
    // one can show while the other is hidden.
    engine::GameObject* Row(engine::GameObject& panelObject) {
        engine::GameObject* row = world.CreateObject("Row", &panelObject.transform());
        engine::GameObject* unlocked = Child(*row, "UnLocak");
        Child(*row, "LockScall");
        for (const char* text : {"Text", "Lv", "Next"})
            Child(*unlocked, text)->AddComponent<engine::Text>();
        Child(*unlocked, "File")->AddComponent<engine::Image>();
        for (const char* button : {"UpOnBtn", "FreeBtn"}) {
            engine::GameObject* b = Child(*unlocked, button);
            b->AddComponent<engine::Button>();
            Child(*b, "Text")->AddComponent<engine::Text>();
        }
        return row;
    }
    engine::GameObject* Child(engine::GameObject& parent, const char* name) {
        return world.CreateObject(name, &parent.transform());
    }

    // The short run lets the opening take effect. It does not cover the camera's flight, so tests
    // that look at the camera run 1.5 seconds more.
    void Open() {
        panel->gameObject().SetActive(true);
        Run(0.2f);
    }
    engine::GameObject& RowOf(std::size_t row) {
        return row == kCrowbar ? *panel->crowbarTrans
               : row == kGlove ? *panel->boxingGloveTrans
               : row == kBat   ? *panel->equipmentTrans
                               : *panel->playerSpeedAttributesTrans;
    }
    // The path must lead to an existing child with a Text, since both lookups are dereferenced
    // directly.
    std::string TextAt(std::size_t row, const char* path) {
        return RowOf(row).transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
    }
    // This asks for visibility in the hierarchy, so a button under a hidden parent counts as not
    // shown even if its own flag is on.
    bool Shown(std::size_t row, const char* path) {
        return RowOf(row).transform().Find(path)->gameObject().ActiveInHierarchy();
    }
    engine::Button& Buy(std::size_t row) {
        return *RowOf(row)
                    .transform()
                    .Find("UnLocak/UpOnBtn")
                    ->gameObject()
                    .GetComponent<engine::Button>();
    }
    // Progress takes only a change, so the difference is passed: going from 600 to 100 passes
    // -500.
    void SetCoins(int coins) { manager->State().ChangeCoins(coins - manager->State().Coins()); }

    FollowCamera* follow = nullptr;
    ToolPanel* panel = nullptr;
};

// A price equal to the coins is enough: 1600 shows the buy button, 1599 the free one. At level 10
// the button stays visible with "MAX" on it. A row that is not owned still gets its level and
// price written.
TEST_F(ToolPanelTest, ARowShowsItsLevelPriceAndWhichButtonTheCoinsAllow) {
    struct Case {
        const char* what;
        std::size_t row;
        bool owned;
        int level;
        int coins;
        const char* price;
        bool buyShown;
        bool freeShown;
        bool locked;
    };
    const Case cases[] = {
        {"crowbar at 0 with 100", kCrowbar, true, 0, 100, "＄100", true, false, false},
        {"glove at 3, one coin short", kGlove, true, 3, 1599, "＄1600", false, true, false},
        {"glove at 3, just enough", kGlove, true, 3, 1600, "＄1600", true, false, false},
        {"crowbar at the top", kCrowbar, true, 10, 5000, "MAX", true, false, false},
        {"bat not owned", kBat, false, 4, 5000, "＄2500", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetProgress([&](Progress& p) {
            // The three levels are set together because only the row of the case is read.
            // Ownership varies for the cudgel alone, the tool of the one locked case.
            p.bag.crowbarLV = p.bag.boxingGloveLV = p.bag.cudgelLV = c.level;
            p.bag.cudgel = c.owned;
        });
        SetCoins(c.coins);
        Open();
        EXPECT_EQ(TextAt(c.row, "UnLocak/Lv"), "Level " + std::to_string(c.level));
        EXPECT_EQ(TextAt(c.row, "UnLocak/UpOnBtn/Text"), c.price);
        EXPECT_EQ(Shown(c.row, "LockScall"), c.locked);
        // For a locked row the expected button flags are not compared, only the lock, the level
        // and the price.
        if (!c.locked) {
            EXPECT_EQ(Shown(c.row, "UnLocak/UpOnBtn"), c.buyShown);
            EXPECT_EQ(Shown(c.row, "UnLocak/FreeBtn"), c.freeShown);
        }
        // The panel is closed between cases so that the next Open activates it again and the rows
        // show the new progress.
        panel->gameObject().SetActive(false);
    }
}

// Level 1 costs 500, so 600 coins leave 100. The next price, 900, is then out of reach, and the
// free button appears without the panel being reopened.
TEST_F(ToolPanelTest, BuyingALevelPaysItsPriceAndTheSaveHoldsBoth) {
    SetProgress([&](Progress& p) { p.bag.crowbarLV = 1; });
    SetCoins(600);
    Open();
    ASSERT_TRUE(Buy(kCrowbar).Click());
    EXPECT_EQ(manager->State().Coins(), 100);
    EXPECT_EQ(Carried().crowbarLV, 2);
    EXPECT_EQ(TextAt(kCrowbar, "UnLocak/Lv"), "Level 2");
    EXPECT_EQ(TextAt(kCrowbar, "UnLocak/UpOnBtn/Text"), "＄900");
    EXPECT_TRUE(Shown(kCrowbar, "UnLocak/FreeBtn"));
    // What the store holds after the purchase, read back into a fresh start.
    SetProgress([&](Progress& p) { p.bag.crowbarLV = 1; });
    // The level in memory was just put back to 1, so a 2 after this load can only come from the
    // store.
    manager->GetArchive();
    EXPECT_EQ(Carried().crowbarLV, 2);
}

TEST_F(ToolPanelTest, NothingIsSoldAtTheTopOrWithoutTheCoins) {
    SetProgress([](Progress& p) {
        p.bag.crowbarLV = 10;
        p.attributes.speedLV = 4;
    });
    SetCoins(1000);
    Open();
    // The two refusals differ. At the top level the button does not take the press, so Click
    // returns false. The speed button takes it and returns true, but 1000 coins do not cover 1700
    // and nothing changes.
    EXPECT_FALSE(Buy(kCrowbar).Click());
    EXPECT_EQ(TextAt(kCrowbar, "UnLocak/Next"), "Top level reached");
    // The speed row keeps its button; a press it cannot pay is refused.
    EXPECT_EQ(TextAt(kSpeed, "UnLocak/UpOnBtn/Text"), "＄1700");
    EXPECT_TRUE(Buy(kSpeed).Click());
    EXPECT_EQ(manager->State().Coins(), 1000);
    EXPECT_EQ(Carried().crowbarLV, 10);
    EXPECT_EQ(State().LevelOf(Attribute::Speed), 4);
}

// Asking only leaves a pending reward; the level rises when the watched signal arrives while one
// is pending. After the reward is cleared, the same signal grants nothing and the level stays 3.
TEST_F(ToolPanelTest, AFreeLevelComesOnlyWithAWatchedVideo) {
    SetProgress([&](Progress& p) { p.bag.boxingGloveLV = 3; });
    SetCoins(0);
    Open();
    panel->AskForFreeLevel(kGlove);
    ASSERT_TRUE(manager->HasPendingReward());
    manager->ClearPendingReward();  // the video failed
    manager->RewardedVideoWatched();
    EXPECT_EQ(Carried().boxingGloveLV, 3);
    panel->AskForFreeLevel(kGlove);
    manager->RewardedVideoWatched();  // watched
    EXPECT_EQ(Carried().boxingGloveLV, 4);
    EXPECT_EQ(TextAt(kGlove, "UnLocak/Lv"), "Level 4");
    SetProgress([&](Progress& p) { p.bag.boxingGloveLV = 0; });
    manager->GetArchive();
    EXPECT_EQ(Carried().boxingGloveLV, 4) << "saved";
    // The free level went through with no coins at hand, and the balance did not go below zero.
    EXPECT_EQ(manager->State().Coins(), 0);
}

TEST_F(ToolPanelTest, OpeningStagesThePlayerAndClosingHandsTheCameraBack) {
    Open();
    EXPECT_EQ(manager->holds.Names(), std::vector<std::string>{"ToolPanel"});
    EXPECT_EQ(player->transform().Position(), engine::Vector3(3, 0, 4));
    // Following is off while the panel is open, so that it does not pull the camera away from its
    // marker.
    EXPECT_FALSE(follow->enabled());
    Run(1.5f);
    EXPECT_EQ(follow->transform().Position(), engine::Vector3(3, 2, 9));
    EXPECT_FLOAT_EQ(panel->transform().LocalPosition().y, ToolPanel::kShownY);
    panel->Close();
    // Closing takes a moment, so the hold, the camera and the active flag are checked only after
    // this run.
    Run(0.3f);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_FALSE(manager->holds.Any());
    EXPECT_TRUE(follow->enabled());
    // Closing gives back the camera but not the old place: the player stays on the marker.
    EXPECT_EQ(player->transform().Position(), engine::Vector3(3, 0, 4));
}

TEST_F(ToolPanelTest, TheTabsSwapPagesAndTurnTheCamera) {
    engine::GameObject& object = panel->gameObject();
    engine::GameObject* tools = Child(object, "ToolsGroup");
    engine::GameObject* robber = Child(object, "PlayerAttributes");
    panel->toolBtn = Child(object, "ToolBtn")->AddComponent<engine::Button>();
    panel->proBBerBtn = Child(object, "ProBBerBtn")->AddComponent<engine::Button>();
    // The first sprite is for the chosen tab, the second for the other one.
    panel->btns = {"chosen", "idle"};
    auto* toolTab = panel->toolBtn->gameObject().AddComponent<engine::Image>();
    auto* robberTab = panel->proBBerBtn->gameObject().AddComponent<engine::Image>();
    Open();
    Run(1.5f);  // the camera's flight and turn are over
    ASSERT_TRUE(panel->proBBerBtn->Click());
    Run(0.6f);
    EXPECT_FALSE(tools->ActiveSelf());
    EXPECT_TRUE(robber->ActiveSelf());
    // The chosen tab looks chosen, not switched off: both stay drawn at full strength.
    EXPECT_EQ(robberTab->sprite(), "chosen");
    EXPECT_EQ(toolTab->sprite(), "idle");
    EXPECT_TRUE(panel->proBBerBtn->interactable() && panel->toolBtn->interactable());
    const engine::Vector3 forward = follow->transform().Forward();
    // The target rotation is applied to the forward axis and the two directions are compared by
    // distance, because the turn ends only approximately on its goal.
    const engine::Vector3 expected = ToolPanel::kRobberView.Normalized() * engine::Vector3{0, 0, 1};
    EXPECT_LT((forward - expected).Magnitude(), 1e-3f);
    ASSERT_TRUE(panel->toolBtn->Click());
    Run(0.6f);
    EXPECT_TRUE(tools->ActiveSelf());
    EXPECT_FALSE(robber->ActiveSelf());
    EXPECT_EQ(toolTab->sprite(), "chosen");
    EXPECT_EQ(robberTab->sprite(), "idle");
}

}  // namespace
