// "collect-coins" in the game scene: the player walks from coin to coin, each is paid when it
// reaches the player, and the command ends once none is left within a tile's width.
#include "app/collect_coins_command.h"

#include <gtest/gtest.h>

#include "app/game_scene_fixture.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "game/game_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class CollectCoinsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        manager = GameService<GameManager>(*world);
        while (world->clock().time < 6)  // past the bat's showing
            world->Step(kFrame);
    }

    void Scatter(engine::Vector3 at) {
        engine::GameObject* coin = GameService<SceneItemManager>(*world)->GetPoolSceneItem(
            SceneItemManager::GOType::MoneyBorn);
        coin->transform().SetPosition(at);
        coin->SetActive(true);
    }

    // Runs the command frame by frame as the script runner does, at most `seconds`.
    app::CommandStatus RunFor(app::ScriptCommand& command, float seconds, std::string& error) {
        app::CommandStatus status = app::CommandStatus::Running;
        for (float t = 0; status == app::CommandStatus::Running && t < seconds; t += kFrame) {
            world->Step(kFrame);
            status = command.Run(*world, error);
        }
        return status;
    }

    GameManager* manager = nullptr;
};

TEST_F(CollectCoinsTest, WalksToEveryCoinNearbyAndEndsWhenNoneIsLeft) {
    Scatter({3, 0.3f, -4});
    Scatter({-4, 0.3f, -6});
    Scatter({0, 0.3f, 45});  // beyond a tile's width: left lying
    const int before = manager->State().Coins();
    app::CollectCoinsCommand command(20);
    std::string error;
    ASSERT_EQ(RunFor(command, 25, error), app::CommandStatus::Done) << error;
    EXPECT_GE(manager->State().Coins() - before, 2 * 11);
    EXPECT_LE(manager->State().Coins() - before, 2 * 29);
}

TEST_F(CollectCoinsTest, CoinsStillLyingWhenTheTimeIsUpFailTheCommand) {
    Scatter({0, 0.3f, -9});
    app::CollectCoinsCommand command(0.5f);
    std::string error;
    EXPECT_EQ(RunFor(command, 5, error), app::CommandStatus::Failed);
    EXPECT_NE(error.find("coins"), std::string::npos) << error;
}

}  // namespace
