// Progress reports reach the first shown row of their mission, and only once a panel is there.
#include "missions/messio_system.h"

#include <gtest/gtest.h>

#include "core/core_fixture.h"
#include "engine/ui/text.h"
#include "missions/messio_goals.h"

namespace {

class MessioSystemTest : public CoreFixture {
protected:
    MessionConfigItem* AddRow(std::int32_t messionID) {
        engine::GameObject* object = world.CreateObject("Row", &panelObject->transform());
        auto* row = object->AddComponent<MessionConfigItem>();
        row->messionID = messionID;
        row->finishText = object->AddComponent<engine::Text>();
        panel->messionItemNow.push_back(row);
        return row;
    }

    engine::GameObject* panelObject = world.CreateObject("MessionPanel");
    MessioSystem* panel = panelObject->AddComponent<MessioSystem>();
};

TEST_F(MessioSystemTest, ReportsBeforeThePanelRegistersAreDropped) {
    MessionConfigItem* coins = AddRow(0);
    MessioSystem::Report(0, 50);  // the panel has not had its first frame yet
    EXPECT_EQ(coins->finishstart, 0);
    world.Step(0.02f);
    ASSERT_EQ(MessioSystem::MessioSystemIns(), panel);
    MessioSystem::Report(0, 50);
    EXPECT_EQ(coins->finishstart, 50);
}

TEST_F(MessioSystemTest, TheFirstRowOfTheMissionTakesTheWholeReport) {
    world.Step(0.02f);
    MessionConfigItem* people = AddRow(5);
    MessionConfigItem* firstCoins = AddRow(0);
    MessionConfigItem* secondCoins = AddRow(0);
    MessioSystem::Report(0, 612);
    MessioSystem::Report(3, 1);  // no row shows mission 3
    EXPECT_EQ(firstCoins->finishstart, 612);
    EXPECT_EQ(firstCoins->finishText->text(), "612/500");  // above the goal until the panel opens
    EXPECT_EQ(secondCoins->finishstart, 0);
    EXPECT_EQ(people->finishstart, 0);
    EXPECT_EQ(people->finishText->text(), "");
}

TEST_F(MessioSystemTest, AGonePanelTakesNoReports) {
    AddRow(0);
    world.Step(0.02f);
    world.Destroy(panelObject);
    world.Step(0.02f);
    EXPECT_EQ(MessioSystem::MessioSystemIns(), nullptr);
    MessioSystem::Report(0, 5);  // must not reach the destroyed row
}

TEST(MessionGoalTest, GoalsByMissionNumber) {
    const std::int32_t expected[] = {500, 2, 2, 3, 3, 5, 2, 3, 3, 2};
    for (std::int32_t id = 0; id < 10; ++id)
        EXPECT_EQ(MessionGoal(id), expected[id]) << id;
    EXPECT_EQ(MessionGoal(10), 0);
    EXPECT_EQ(MessionGoal(-1), 0);
}

}  // namespace
