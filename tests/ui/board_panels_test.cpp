// The boards in the world and the HUD's panels they open: the rank each board asks for, then
// the pause and the panel, and what a missing HUD or panel does.
#include <gtest/gtest.h>

#include "player/hub_fixture.h"
#include "support/log_watch.h"
#include "ui/close_on_back.h"
#include "ui/main_ui.h"

namespace {

using engine::GameObject;

class BoardPanelsTest : public HubFixture {};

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
        GameObject* panel;
    };
    const Case cases[] = {
        {"ReinforcedBoard", 2, "tip(,Rank 3)", nullptr},
        {"ReinforcedBoard", 3, nullptr, mainUI->ToolBoardPanel.get()},
        {"DressBoard", 4, "tip(,Rank 5)", nullptr},
        {"DressBoard", 5, nullptr, mainUI->dressUpPanel.get()},
    };
    for (const Case& c : cases) {
        Vars().playerAttributes.lv = c.lv;
        hud.clear();
        mainUI->ToolBoardPanel->SetActive(false);
        mainUI->dressUpPanel->SetActive(false);
        events->OnTriggerEnter(Trigger(nullptr, "Untagged", c.board));
        EXPECT_EQ(hud, c.tip ? Records{c.tip} : Records{}) << c.board << " " << c.lv;
        if (c.panel) {
            EXPECT_TRUE(c.panel->ActiveSelf()) << c.board << " " << c.lv;
        }
        EXPECT_EQ(manager->holds.Any(), c.panel != nullptr) << c.board << " " << c.lv;
    }
}

TEST_F(BoardPanelsTest, ABoardWhoseHudOrPanelIsMissingLogsItAndDoesNotPause) {
    Vars().playerAttributes.lv = 5;
    test_log::ExpectError("no HUD to open the dress-up panel");
    events->OnTriggerEnter(Trigger(nullptr, "Untagged", "DressBoard"));
    EXPECT_FALSE(manager->holds.Any());

    world.CreateObject("HUD")->AddComponent<MainUI>();
    test_log::ExpectError("the HUD has no tool panel");
    events->OnTriggerEnter(Trigger(nullptr, "Untagged", "ReinforcedBoard"));
    EXPECT_FALSE(manager->holds.Any());
}

}  // namespace
