// The boards in the world and the HUD's panels they open: the level each board asks for (the
// lock with "Level 3", and "Reach level 3" in words), then the pause and the panel, the panel
// opening when the level is reached on the board, and what a missing HUD or panel does.
#include <gtest/gtest.h>

#include "core/add_game_service.h"
#include "game/other_hold.h"
#include "panels/ui_manager.h"
#include "player/hub_fixture.h"
#include "support/log_watch.h"
#include "ui/close_on_back.h"
#include "ui/main_ui.h"

namespace {

using engine::GameObject;

class BoardPanelsTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        AddGameService<UIManager>(world, "UIManager");
    }
};

TEST_F(BoardPanelsTest, BoardsAskForTheirRankThenPauseAndOpenTheirPanel) {
    auto* mainUI = world.CreateObject("HUD")->AddComponent<MainUI>();
    // Panels hold the game while they are open, as every modal panel does.
    mainUI->ToolBoardPanel = world.CreateObject("ToolPanel");
    mainUI->ToolBoardPanel->AddComponent<CloseOnBack>();
    mainUI->dressUpPanel = world.CreateObject("DressUpPanel");
    mainUI->dressUpPanel->AddComponent<CloseOnBack>();
    struct Case {
        const char* board;
        int lv;
        const char* tip;
        const char* said;
        GameObject* panel;
    };
    const Case cases[] = {
        {"ReinforcedBoard", 2, "tip(panel_lock,Level 3)", "Reach level 3", nullptr},
        {"ReinforcedBoard", 3, nullptr, nullptr, mainUI->ToolBoardPanel.get()},
        {"DressBoard", 4, "tip(panel_lock,Level 5)", "Reach level 5", nullptr},
        {"DressBoard", 5, nullptr, nullptr, mainUI->dressUpPanel.get()},
    };
    for (const Case& c : cases) {
        SetProgress([&](Progress& p) { p.attributes.lv = c.lv; });
        hud.clear();
        said.clear();
        mainUI->ToolBoardPanel->SetActive(false);
        mainUI->dressUpPanel->SetActive(false);
        events->OnTriggerEnter(Trigger(nullptr, "Untagged", c.board));
        EXPECT_EQ(hud, c.tip ? Records{c.tip} : Records{}) << c.board << " " << c.lv;
        EXPECT_EQ(said, c.said ? Records{c.said} : Records{}) << c.board << " " << c.lv;
        if (c.panel) {
            EXPECT_TRUE(c.panel->ActiveSelf()) << c.board << " " << c.lv;
        }
        EXPECT_EQ(manager->holds.Any(), c.panel != nullptr) << c.board << " " << c.lv;
    }
}

TEST_F(BoardPanelsTest, ABoardOpensWhenItsLevelIsReachedOnItButNotAfterLeaving) {
    auto* mainUI = world.CreateObject("HUD")->AddComponent<MainUI>();
    mainUI->ToolBoardPanel = world.CreateObject("ToolPanel");
    mainUI->ToolBoardPanel->AddComponent<CloseOnBack>();
    mainUI->ToolBoardPanel->SetActive(false);
    engine::Collider& board = Trigger(nullptr, "Untagged", "ReinforcedBoard");
    SetProgress([&](Progress& p) { p.attributes.lv = 2; });
    events->OnTriggerEnter(board);
    events->OnTriggerStay(board);
    EXPECT_FALSE(mainUI->ToolBoardPanel->ActiveSelf());

    // The level-up panel holds the game: the board waits for it to close.
    SetProgress([&](Progress& p) { p.attributes.lv = 3; });
    OtherHold levelUp(*manager);
    events->OnTriggerStay(board);
    EXPECT_FALSE(mainUI->ToolBoardPanel->ActiveSelf());
    levelUp.Release();
    hud.clear();
    events->OnTriggerStay(board);
    EXPECT_TRUE(mainUI->ToolBoardPanel->ActiveSelf());
    EXPECT_TRUE(manager->holds.Any());
    EXPECT_EQ(hud, (Records{"hideIcon", "hideTip"})) << "the level tip goes";

    // Once opened, or after leaving, standing there opens nothing more.
    mainUI->ToolBoardPanel->SetActive(false);
    events->OnTriggerStay(board);
    EXPECT_FALSE(mainUI->ToolBoardPanel->ActiveSelf());
    SetProgress([&](Progress& p) { p.attributes.lv = 2; });
    events->OnTriggerEnter(board);
    events->OnTriggerExit(board);
    SetProgress([&](Progress& p) { p.attributes.lv = 3; });
    events->OnTriggerStay(board);
    EXPECT_FALSE(mainUI->ToolBoardPanel->ActiveSelf());
}

TEST_F(BoardPanelsTest, ABoardWhoseHudOrPanelIsMissingLogsItAndDoesNotPause) {
    SetProgress([&](Progress& p) { p.attributes.lv = 5; });
    test_log::ExpectError("no HUD to open the dress-up panel");
    events->OnTriggerEnter(Trigger(nullptr, "Untagged", "DressBoard"));
    EXPECT_FALSE(manager->holds.Any());

    world.CreateObject("HUD")->AddComponent<MainUI>();
    test_log::ExpectError("the HUD has no tool panel");
    events->OnTriggerEnter(Trigger(nullptr, "Untagged", "ReinforcedBoard"));
    EXPECT_FALSE(manager->holds.Any());
}

}  // namespace
