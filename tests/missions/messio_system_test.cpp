// The mission panel: progress reaches the first row of its mission and never shows past the
// goal, the offer follows the player's level and tools, collecting pays after the replacement
// row exists (twice after a watched video, never for a row that is gone), the panel pauses the
// game while open, and the rows with their progress survive a restart.
#include "missions/messio_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/core_fixture.h"
#include "engine/ui/text.h"
#include "game/game_scene.h"
#include "missions/messio_goals.h"
#include "missions/mession_offer.h"

namespace {

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    return parent.world().CreateObject(name, &parent.transform());
}

// A row as the panel's template holds it: labels, bar and the two buttons.
void BuildRow(engine::GameObject& root) {
    auto* row = root.AddComponent<MessionConfigItem>();
    row->infoText = Child(root, "Info")->AddComponent<engine::Text>();
    row->imgFileAmount = Child(root, "Bar")->AddComponent<engine::Image>();
    row->imgFileAmountText = Child(root, "Progress")->AddComponent<engine::Text>();
    engine::GameObject* get = Child(root, "GetDiame");
    row->getDiamondsBtn = get->AddComponent<engine::Button>();
    Child(*get, "Diamond_Count")->AddComponent<engine::Text>();
    Child(*get, "Btn_Tips")->AddComponent<engine::Text>();
    row->getDiamondsDoubleBtn = Child(root, "GetDouble")->AddComponent<engine::Button>();
}

class MessioSystemTest : public CoreFixture {
protected:
    void SetUp() override {
        authored.messionConfig.messionItem.clear();
        for (std::int32_t id = 0; id <= 10; ++id)
            authored.messionConfig.messionItem.push_back(
                {id, 10 + id, "mission " + std::to_string(id), "任务"});
        CoreFixture::SetUp();
        engine::World::RegisterTemplate("MessionItem", BuildRow);
    }

    MessioSystem& OpenScene() {
        manager = test_scene::Load(world);
        engine::GameObject* object = world.CreateObject("MessionPanel");
        panel = object->AddComponent<MessioSystem>();
        world.Step(0.02f);
        return *panel;
    }

    // Opens the panel as the HUD's button does; its rows start on that frame.
    void Open() {
        panel->gameObject().SetActive(true);
        world.Step(0.02f);
    }

    MessionConfigItem& Row(std::size_t i) { return *panel->messionItemNow.at(i); }

    // Rebuilds the world from the saved store, as a restart does.
    void Restart() {
        engine::Prefs::Save();
        world.Shutdown();
        EventCenter::Clear();
        engine::Prefs::Close();
        engine::Prefs::Open(saveDir);
        OpenScene();
    }

    GameManager* manager = nullptr;
    MessioSystem* panel = nullptr;
};

TEST_F(MessioSystemTest, StartPicksThreeRowsAndHides) {
    MessioSystem& system = OpenScene();
    EXPECT_EQ(MessioSystem::MessioSystemIns(), &system);
    ASSERT_EQ(system.messionItemNow.size(), 3u);
    EXPECT_FALSE(system.gameObject().ActiveSelf());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LE(Row(i).messionID, 6);  // level 1 without tools
}

TEST_F(MessioSystemTest, ReportsReachOnlyARegisteredPanel) {
    manager = test_scene::Load(world);
    engine::GameObject* object = world.CreateObject("MessionPanel");
    panel = object->AddComponent<MessioSystem>();
    MessioSystem::Report(0, 50);  // before the panel's first frame: no rows, nothing to reach
    world.Step(0.02f);
    ASSERT_EQ(MessioSystem::MessioSystemIns(), panel);
    world.Destroy(object);
    world.Step(0.02f);
    EXPECT_EQ(MessioSystem::MessioSystemIns(), nullptr);
    MessioSystem::Report(0, 5);  // must not reach the destroyed rows
}

TEST_F(MessioSystemTest, ProgressGoesToTheFirstRowAndStopsAtTheGoal) {
    OpenScene();
    Row(0).messionID = 0;
    Row(1).messionID = 0;
    Row(0).GetFinish();
    MessioSystem::Report(0, 612);
    MessioSystem::Report(99, 1);  // no row shows it
    EXPECT_EQ(Row(0).finishstart, 500);
    EXPECT_EQ(Row(0).imgFileAmountText->text(), "500/500");
    EXPECT_TRUE(Row(0).getDiamondsBtn->interactable());  // at once, not at the next opening
    EXPECT_EQ(Row(1).finishstart, 0);
}

TEST_F(MessioSystemTest, TheOfferFollowsLevelAndTools) {
    struct Case {
        std::int32_t lv;
        bool glove;
        std::int32_t gloveLV;
        bool crowbar;
        std::int32_t crowbarLV;
        std::set<std::int32_t> offered;
    };
    const Case cases[] = {
        {1, false, 1, false, 1, {0, 1, 2, 3, 4, 5, 6}},
        {5, true, 2, false, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {5, true, 3, true, 2, {0, 1, 2, 3, 4, 5, 6, 8}},
        {2, true, 1, true, 1, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        MangerVars vars = authored;
        vars.playerAttributes.lv = c.lv;
        vars.playerBag.boxingGlove = c.glove;
        vars.playerBag.boxingGloveLV = c.gloveLV;
        vars.playerBag.crowbar = c.crowbar;
        vars.playerBag.crowbarLV = c.crowbarLV;
        std::set<std::int32_t> offered;
        for (const MessionItem& item : OfferableMessions(vars))
            offered.insert(item.messionID);
        EXPECT_EQ(offered, c.offered) << "level " << c.lv;
    }
}

TEST_F(MessioSystemTest, CollectingPaysAfterTheNewRowExistsAndTwiceAfterAVideo) {
    OpenScene();
    Open();
    MessionConfigItem& first = Row(0);
    first.AddFinishstart(first.finishEnd);
    const int diamonds = manager->GetDiamond();
    first.OnGEtDiamondsBtnOnclick();
    EXPECT_EQ(panel->messionItemNow.size(), 3u);
    EXPECT_EQ(manager->GetDiamond(), diamonds + first.Diamonds());

    MessionConfigItem& second = Row(0);
    second.AddFinishstart(second.finishEnd);
    ASSERT_TRUE(second.getDiamondsDoubleBtn->Click());  // stores the doubled reward and asks for a video
    EXPECT_TRUE(manager->HasPendingReward());
    manager->GoogleShiPinCallBack();
    EXPECT_EQ(manager->GetDiamond(), diamonds + first.Diamonds() + 2 * second.Diamonds());
}

TEST_F(MessioSystemTest, AStoredRewardNeverReachesACollectedRow) {
    OpenScene();
    Open();
    MessionConfigItem& row = Row(0);
    row.AddFinishstart(row.finishEnd);
    ASSERT_TRUE(row.getDiamondsDoubleBtn->Click());
    ASSERT_TRUE(manager->HasPendingReward());
    row.OnGEtDiamondsBtnOnclick();  // collected plainly while the video plays
    const int diamonds = manager->GetDiamond();
    world.Step(0.02f);  // the collected row is destroyed
    manager->GoogleShiPinCallBack();
    EXPECT_EQ(manager->GetDiamond(), diamonds);
}

TEST_F(MessioSystemTest, TheOpenPanelPausesTheGame) {
    OpenScene();
    EXPECT_FALSE(manager->isGamePause);
    panel->gameObject().SetActive(true);
    EXPECT_TRUE(manager->isGamePause);
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(manager->isGamePause);
}

TEST_F(MessioSystemTest, RowsAndProgressSurviveARestart) {
    OpenScene();
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < 3; ++i)
        ids.push_back(Row(i).messionID);
    Row(0).AddFinishstart(1);
    const std::int32_t progress = Row(0).finishstart;
    Restart();
    ASSERT_EQ(panel->messionItemNow.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Row(i).messionID, ids[i]);
    EXPECT_EQ(Row(0).finishstart, progress);
}

TEST_F(MessioSystemTest, SavedRowsThatCannotBeDoneOrDoNotParseAreReplaced) {
    struct Case {
        const char* saved;
        std::size_t keptFirst;  // how many leading rows are the saved ones
    };
    const Case cases[] = {{"7_1/0_20/9_0/", 0}, {"0_20/garbage", 0}, {"0_20/1_1/", 2}};
    for (const Case& c : cases) {
        engine::Prefs::SetString(MessioSystem::kSaveKey, c.saved);
        OpenScene();
        ASSERT_EQ(panel->messionItemNow.size(), 3u) << c.saved;
        if (c.keptFirst == 2) {
            EXPECT_EQ(Row(0).messionID, 0);
            EXPECT_EQ(Row(0).finishstart, 20);
            EXPECT_EQ(Row(1).messionID, 1);
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(MessionOfferable(Vars(), Row(i).messionID)) << c.saved;
        world.Shutdown();
        EventCenter::Clear();
    }
}

TEST_F(MessioSystemTest, AListTooShortForTheFiltersMakesNoRow) {
    authored.messionConfig.messionItem = {{9, 5, "nine", "九"}, {10, 5, "ten", "十"}};
    MangerVars::Unload();
    OpenScene();
    EXPECT_TRUE(panel->messionItemNow.empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "too short"));
}

TEST(MessionGoalTest, GoalsByMissionNumber) {
    const std::int32_t expected[] = {500, 2, 2, 3, 3, 5, 2, 3, 3, 2};
    for (std::int32_t id = 0; id < 10; ++id)
        EXPECT_EQ(MessionGoal(id), expected[id]) << id;
    EXPECT_EQ(MessionGoal(10), 0);
    EXPECT_EQ(MessionGoal(-1), 0);
}

}  // namespace
