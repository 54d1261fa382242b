// The follow camera: it catches up by a fixed step, never overshoots, lifts the pause of a
// showcase on the first frame it follows again, wherever the showcase left it, and shakes (and
// rumbles a gamepad) on a blow only while the player's shake choice is on.
#include "player/follow_camera.h"

#include <gtest/gtest.h>

#include "core/add_game_service.h"
#include "core/core_fixture.h"
#include "engine/input/input_system.h"
#include "engine/prefs/prefs.h"
#include "game/game_manager.h"
#include "player/shake_setting.h"

namespace {

using engine::Vector3;

class FollowCameraTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        manager = AddGameService<GameManager>(world, "GameManager");
        target = world.CreateObject("Player");
        camera = world.CreateObject("Main Camera");
        camera->transform().SetPosition({0, 8, -8});
        follow = camera->AddComponent<FollowCamera>();
        follow->followTarget = target;
        follow->slerpRotate = {45, 0, 0};
        follow->followStep = 0.5f;
        world.Step(0.02f);
    }

    // Where the camera rests behind a target standing at `at`.
    Vector3 RestingSpot(Vector3 at) const {
        return at + Vector3{0, 8, -8} + Vector3{0, follow->height, 0} +
               camera->transform().Rotation() * Vector3{0, 0, -follow->distance};
    }

    GameManager* manager = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* camera = nullptr;
    FollowCamera* follow = nullptr;
};

TEST_F(FollowCameraTest, CatchesUpByItsStepAndLandsOnTheSpotWithoutOvershooting) {
    const Vector3 spot = RestingSpot({10, 0, 0});
    target->transform().SetPosition({10, 0, 0});
    float last = Vector3::Distance(camera->transform().Position(), spot);
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(0.02f);
        const float d = Vector3::Distance(camera->transform().Position(), spot);
        if (last > 1) {
            EXPECT_NEAR(last - d, std::min(0.5f, last), 1e-3f) << frame;
        }
        last = d;
    }
    EXPECT_EQ(camera->transform().Position(), spot);
    EXPECT_EQ(camera->transform().EulerAngles(), Vector3(45, 0, 0));
}

TEST_F(FollowCameraTest, AStepLongerThanTheWayLeftLandsOnTheSpot) {
    follow->followStep = 50;
    target->transform().SetPosition({0, 0, 12});
    world.Step(0.02f);
    EXPECT_EQ(camera->transform().Position(), RestingSpot({0, 0, 12}));
}

TEST_F(FollowCameraTest, AShakeWobblesAroundTheSpotAndRumblesThePadOnlyWhenShakeIsOn) {
    for (int i = 0; i < 30; ++i)
        world.Step(0.02f);
    const Vector3 spot = RestingSpot({});
    ASSERT_LT((camera->transform().Position() - spot).Magnitude(), 1e-4f);
    EXPECT_FALSE(engine::Prefs::HasKey("shakeOn")) << "a fresh save says nothing of shaking";
    engine::InputState& input = world.Service<engine::InputSystem>().state();
    follow->Shake(0.1f);
    follow->Shake(0.3f);
    const engine::InputState::Rumble rumble = input.TakeRumble();
    EXPECT_NEAR(rumble.strength, 0.9f, 1e-5f) << "the stronger blow";
    EXPECT_FLOAT_EQ(rumble.seconds, 0.25f);
    EXPECT_EQ(input.TakeRumble().strength, 0) << "taken once";
    world.Step(0.02f);
    const float off = (camera->transform().Position() - spot).Magnitude();
    EXPECT_GT(off, 0.05f);
    EXPECT_LE(off, 0.3f * 1.5f);
    for (int i = 0; i < 15; ++i)
        world.Step(0.02f);
    EXPECT_LT((camera->transform().Position() - spot).Magnitude(), 1e-4f) << "back on the spot";

    ShakeSetting::Set(world, false);
    EXPECT_EQ(engine::Prefs::GetString("shakeOn"), "0");
    follow->Shake(0.3f);
    world.Step(0.02f);
    EXPECT_LT((camera->transform().Position() - spot).Magnitude(), 1e-4f);
    EXPECT_EQ(input.TakeRumble().strength, 0);
}

// A showcase at the very start (a pickup revealing itself on a restored save) switches the
// camera off and flies it away before its first frame: the camera still follows from where the
// scene placed it.
TEST(FollowCameraSceneTest, AFlightBeforeTheFirstFrameKeepsTheSceneOffset) {
    engine::World world;
    engine::World::RegisterScene("CameraFlightScene", [](engine::Scene& scene) {
        engine::GameObject* player = scene.world().CreateObject("Player");
        engine::GameObject* camera = scene.world().CreateObject("Main Camera");
        camera->transform().SetPosition({0, 8, -8});
        auto* follow = camera->AddComponent<FollowCamera>();
        follow->followTarget = player;
        follow->followStep = 100;
    });
    world.LoadScene("CameraFlightScene");
    auto* follow = engine::GameObject::Find("Main Camera")->GetComponent<FollowCamera>();
    follow->SetEnabled(false);
    follow->transform().SetPosition({30, 3, 40});
    world.Step(0.02f);
    follow->SetEnabled(true);
    world.Step(0.02f);
    const Vector3 rest = Vector3{0, 8, -8} + Vector3{0, follow->height, 0} +
                         follow->transform().Rotation() * Vector3{0, 0, -follow->distance};
    EXPECT_EQ(follow->transform().Position(), rest);
    world.Shutdown();
}

}  // namespace
