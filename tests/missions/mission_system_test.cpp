// The mission panel: progress reaches the first row of its mission and never shows past the
// goal, the offer follows the player's level and tools, collecting pays after the replacement
// row exists (twice after a watched video, never for a row that is gone), the panel pauses the
// game while open, and the rows with their progress survive a restart.
#include "missions/mission_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/core_fixture.h"
#include "engine/ui/text.h"
#include "game/game_scene.h"
#include "missions/mission_goals.h"
#include "missions/mission_offer.h"

namespace {

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    return parent.world().CreateObject(name, &parent.transform());
}

// A row as the panel's template holds it: labels, bar and the two buttons.
void BuildRow(engine::GameObject& root) {
    auto* row = root.AddComponent<MissionConfigItem>();
    row->infoText = Child(root, "Info")->AddComponent<engine::Text>();
    row->imgFileAmount = Child(root, "Bar")->AddComponent<engine::Image>();
    row->imgFileAmountText = Child(root, "Progress")->AddComponent<engine::Text>();
    engine::GameObject* get = Child(root, "GetDiame");
    row->getDiamondsBtn = get->AddComponent<engine::Button>();
    Child(*get, "Diamond_Count")->AddComponent<engine::Text>();
    Child(*get, "Btn_Tips")->AddComponent<engine::Text>();
    row->getDiamondsDoubleBtn = Child(root, "GetDouble")->AddComponent<engine::Button>();
}

class MissionSystemTest : public CoreFixture {
protected:
    void SetUp() override {
        authored.missionConfig.missionItem.clear();
        for (std::int32_t id = 0; id <= 10; ++id)
            authored.missionConfig.missionItem.push_back(
                {id, 10 + id, "mission " + std::to_string(id), "任务"});
        CoreFixture::SetUp();
        engine::World::RegisterTemplate("MessionItem", BuildRow);
    }

    MissionSystem& OpenScene() {
        manager = test_scene::Load(world);
        engine::GameObject* object = world.CreateObject("MessionPanel");
        panel = object->AddComponent<MissionSystem>();
        world.Step(0.02f);
        return *panel;
    }

    // Opens the panel as the HUD's button does; its rows start on that frame.
    void Open() {
        panel->gameObject().SetActive(true);
        world.Step(0.02f);
    }

    MissionConfigItem& Row(std::size_t i) { return *panel->missionRows.at(i); }

    // Rebuilds the world from the saved store, as a restart does.
    void Restart() {
        engine::Prefs::Save();
        world.Shutdown();
        engine::Prefs::Close();
        engine::Prefs::Open(saveDir);
        OpenScene();
    }

    GameManager* manager = nullptr;
    MissionSystem* panel = nullptr;
};

TEST_F(MissionSystemTest, StartPicksThreeRowsAndHides) {
    MissionSystem& system = OpenScene();
    EXPECT_EQ(MissionSystem::Registered(world), &system);
    ASSERT_EQ(system.missionRows.size(), 3u);
    EXPECT_FALSE(system.gameObject().ActiveSelf());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LE(Row(i).missionID, 6);  // level 1 without tools
}

TEST_F(MissionSystemTest, ReportsReachOnlyARegisteredPanel) {
    manager = test_scene::Load(world);
    engine::GameObject* object = world.CreateObject("MessionPanel");
    panel = object->AddComponent<MissionSystem>();
    Events().missionProgress.Broadcast(
        0, 50);  // before the panel's first frame: no rows, nothing to reach
    world.Step(0.02f);
    ASSERT_EQ(MissionSystem::Registered(world), panel);
    world.Destroy(object);
    world.Step(0.02f);
    EXPECT_EQ(MissionSystem::Registered(world), nullptr);
    EXPECT_EQ(Events().missionProgress.ListenerCount(), 0u);
    Events().missionProgress.Broadcast(0, 5);  // must not reach the destroyed rows
}

TEST_F(MissionSystemTest, ProgressGoesToTheFirstRowAndStopsAtTheGoal) {
    OpenScene();
    Row(0).missionID = 0;
    Row(1).missionID = 0;
    Row(0).GetFinish();
    Events().missionProgress.Broadcast(0, 612);
    Events().missionProgress.Broadcast(99, 1);  // no row shows it
    EXPECT_EQ(Row(0).progress, 500);
    EXPECT_EQ(Row(0).imgFileAmountText->text(), "500/500");
    EXPECT_TRUE(Row(0).getDiamondsBtn->interactable());  // at once, not at the next opening
    EXPECT_EQ(Row(1).progress, 0);
}

// Coin gains count for the coin mission (number 0) without a HUD to show them; spends do not.
TEST_F(MissionSystemTest, CoinGainsAdvanceTheCoinMissionWithoutAHud) {
    OpenScene();
    // The goal follows the mission, or the row keeps the goal of the one it picked at random.
    Row(0).missionID = 0;
    Row(0).GetFinish();
    manager->State().ChangeCoins(40);
    manager->State().ChangeCoins(-30);
    manager->State().ChangeCoins(5, CoinSource::Houses);
    EXPECT_EQ(Row(0).progress, 45);
}

TEST_F(MissionSystemTest, TheOfferFollowsLevelAndTools) {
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
        Progress progress;
        progress.attributes.lv = c.lv;
        progress.bag.boxingGlove = c.glove;
        progress.bag.boxingGloveLV = c.gloveLV;
        progress.bag.crowbar = c.crowbar;
        progress.bag.crowbarLV = c.crowbarLV;
        std::set<std::int32_t> offered;
        for (const MissionItem& item : OfferableMissions(authored, progress))
            offered.insert(item.missionID);
        EXPECT_EQ(offered, c.offered) << "level " << c.lv;
    }
}

TEST_F(MissionSystemTest, CollectingPaysAfterTheNewRowExistsAndTwiceAfterAVideo) {
    OpenScene();
    Open();
    MissionConfigItem& first = Row(0);
    first.AddFinishstart(first.finishEnd);
    const int diamonds = manager->State().Diamonds();
    first.OnGEtDiamondsBtnOnclick();
    EXPECT_EQ(panel->missionRows.size(), 3u);
    EXPECT_EQ(manager->State().Diamonds(), diamonds + first.Diamonds());

    MissionConfigItem& second = Row(0);
    second.AddFinishstart(second.finishEnd);
    ASSERT_TRUE(
        second.getDiamondsDoubleBtn->Click());  // stores the doubled reward and asks for a video
    EXPECT_TRUE(manager->HasPendingReward());
    manager->RewardedVideoWatched();
    EXPECT_EQ(manager->State().Diamonds(), diamonds + first.Diamonds() + 2 * second.Diamonds());
}

// What diamonds are is said in the panel until the first ones are earned.
TEST_F(MissionSystemTest, TheDiamondNoteShowsUntilTheFirstDiamondsAreEarned) {
    OpenScene();
    engine::GameObject* note = world.CreateObject("DiamondNote", &panel->transform());
    panel->diamondNote = note;
    Open();
    EXPECT_TRUE(note->ActiveSelf());
    Row(0).AddFinishstart(Row(0).finishEnd);
    Row(0).OnGEtDiamondsBtnOnclick();
    EXPECT_FALSE(note->ActiveSelf()) << "hidden as they are earned";
    panel->gameObject().SetActive(false);
    Open();
    EXPECT_FALSE(note->ActiveSelf()) << "and for good";
}

TEST_F(MissionSystemTest, AStoredRewardNeverReachesACollectedRow) {
    OpenScene();
    Open();
    MissionConfigItem& row = Row(0);
    row.AddFinishstart(row.finishEnd);
    ASSERT_TRUE(row.getDiamondsDoubleBtn->Click());
    ASSERT_TRUE(manager->HasPendingReward());
    row.OnGEtDiamondsBtnOnclick();  // collected plainly while the video plays
    const int diamonds = manager->State().Diamonds();
    world.Step(0.02f);  // the collected row is destroyed
    manager->RewardedVideoWatched();
    EXPECT_EQ(manager->State().Diamonds(), diamonds);
}

TEST_F(MissionSystemTest, TheOpenPanelPausesTheGame) {
    OpenScene();
    EXPECT_FALSE(manager->holds.Any());
    panel->gameObject().SetActive(true);
    EXPECT_TRUE(manager->holds.Any());
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(manager->holds.Any());
}

TEST_F(MissionSystemTest, RowsAndProgressSurviveARestart) {
    OpenScene();
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < 3; ++i)
        ids.push_back(Row(i).missionID);
    Row(0).AddFinishstart(1);
    const std::int32_t progress = Row(0).progress;
    Restart();
    ASSERT_EQ(panel->missionRows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Row(i).missionID, ids[i]);
    EXPECT_EQ(Row(0).progress, progress);
}

TEST_F(MissionSystemTest, SavedRowsThatCannotBeDoneOrDoNotParseAreReplaced) {
    struct Case {
        const char* saved;
        std::size_t keptFirst;  // how many leading rows are the saved ones
    };
    const Case cases[] = {{"7_1/0_20/9_0/", 0}, {"0_20/garbage", 0}, {"0_20/1_1/", 2}};
    for (const Case& c : cases) {
        engine::Prefs::SetString(MissionSystem::kSaveKey, c.saved);
        OpenScene();
        ASSERT_EQ(panel->missionRows.size(), 3u) << c.saved;
        if (c.keptFirst == 2) {
            EXPECT_EQ(Row(0).missionID, 0);
            EXPECT_EQ(Row(0).progress, 20);
            EXPECT_EQ(Row(1).missionID, 1);
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(MissionOfferable(Vars(), manager->State().Current(), Row(i).missionID))
                << c.saved;
        world.Shutdown();
    }
}

// Seven missions can be offered at level 1 without tools, so the three rows always differ.
TEST_F(MissionSystemTest, NoMissionIsShownTwiceNotEvenFromADoubledSave) {
    auto distinct = [this] {
        std::set<std::int32_t> ids;
        for (std::size_t i = 0; i < panel->missionRows.size(); ++i)
            ids.insert(Row(i).missionID);
        return ids.size() == panel->missionRows.size();
    };
    engine::Prefs::SetString(MissionSystem::kSaveKey, "1_0/1_1/0_20/");
    OpenScene();
    ASSERT_EQ(panel->missionRows.size(), 3u);
    EXPECT_TRUE(distinct());
    EXPECT_EQ(Row(0).missionID, 1);
    EXPECT_EQ(Row(1).missionID, 0) << "the second saved row 1 makes room";
    for (int pick = 0; pick < 30; ++pick) {
        panel->RowCollected(Row(0));
        ASSERT_EQ(panel->missionRows.size(), 3u);
        EXPECT_TRUE(distinct()) << "after pick " << pick;
    }
}

// The HUD's badge shows while a reward waits: the goal reached and not yet collected.
TEST_F(MissionSystemTest, ARowWithItsGoalReachedIsCollectableUntilCollected) {
    OpenScene();
    EXPECT_FALSE(MissionSystem::AnyCollectable(world));
    Row(0).missionID = 2;
    Row(1).missionID = 0;
    Row(2).missionID = 3;
    Row(1).GetFinish();
    Events().missionProgress.Broadcast(0, 500);
    EXPECT_TRUE(Row(1).Collectable());
    EXPECT_TRUE(MissionSystem::AnyCollectable(world));
    panel->RowCollected(Row(1));
    EXPECT_FALSE(MissionSystem::AnyCollectable(world));
}

TEST_F(MissionSystemTest, AListTooShortForTheFiltersMakesNoRow) {
    authored.missionConfig.missionItem = {{9, 5, "nine", "九"}, {10, 5, "ten", "十"}};
    ReloadConfig();
    OpenScene();
    EXPECT_TRUE(panel->missionRows.empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "too short"));
}

TEST(MissionGoalTest, GoalsByMissionNumber) {
    const std::int32_t expected[] = {500, 2, 2, 3, 3, 5, 2, 3, 3, 2};
    for (std::int32_t id = 0; id < 10; ++id)
        EXPECT_EQ(MissionGoal(id), expected[id]) << id;
    EXPECT_EQ(MissionGoal(10), 0);
    EXPECT_EQ(MissionGoal(-1), 0);
}

}  // namespace
