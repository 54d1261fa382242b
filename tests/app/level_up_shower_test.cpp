// The level-up shower in the real game scene: its pickups land on island ground around the
// robber, never in the sea beside him, where nobody could walk to collect them.
#include <gtest/gtest.h>

#include "app/game_scene_fixture.h"
#include "core/game_services.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "player/money.h"
#include "ui/player_lv_up_panel.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class LevelUpShowerTest : public GameSceneTest {};

TEST_F(LevelUpShowerTest, PickupsLandOnGroundWhenTheRobberStandsAtTheShore) {
    while (world->clock().time < 6)  // past the bat's showing
        world->Step(kFrame);
    engine::GameObject& robber = *GameService<GameManager>(*world)->player;
    engine::Transform* panel = engine::GameObject::Find("HUD")->transform().Find("PlayerLvUpPanel");
    ASSERT_NE(panel, nullptr);
    // At the start tile's east shore, looking out to sea: half of the shower's spots lie
    // over the water.
    robber.transform().SetPosition({9.2f, robber.transform().Position().y, 3});
    robber.transform().SetEulerAngles({0, 90, 0});
    for (int shower = 0; shower < 5; ++shower)
        panel->gameObject().GetComponent<PlayerLvUpPanel>()->MoneyCostAction();
    int lying = 0;
    for (engine::Transform* root : world->Scenes().front()->Roots()) {
        for (const Money* coin : root->gameObject().GetComponentsInChildren<Money>(false)) {
            ++lying;
            engine::RaycastHit below;
            ASSERT_TRUE(engine::Physics::Raycast(coin->transform().Position(),
                                                 engine::Vector3::Down(),
                                                 engine::Physics::kInfinity, below));
            EXPECT_NE(below.gameObject->Name(), "Sea")
                << "a pickup over the sea at x " << coin->transform().Position().x;
        }
    }
    EXPECT_GE(lying, 5 * 5) << "each shower throws at least five pickups";
}

}  // namespace
