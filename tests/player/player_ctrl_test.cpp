// Walking by the on-screen stick: camera-relative steps at speed × deflection, standing still
// while paused or released, the sea probe, and the car riding along while driving.
#include "player/player_ctrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_script.h"
#include "game/other_hold.h"
#include "player/player_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

std::shared_ptr<const engine::AnimatorController> IdleAndWalk() {
    using engine::AnimatorParameterType;
    return std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
        .parameters = {{.name = "Idle", .type = AnimatorParameterType::Bool, .defaultValue = 1},
                       {.name = "AnimateEvent", .type = AnimatorParameterType::Int}},
        .layers = {{.states = {{.name = "Idle"}}}}});
}

class PlayerCtrlTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Ground from x = -10 to 10, the sea beyond it to the east.
        AddSolid("Ground", {0, -0.5f, 0}, {20, 1, 20});
        AddSolid("Sea", {30, -1, 0}, {40, 1, 40});
        engine::GameObject* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->transform().SetEulerAngles({45, 90, 0});  // looking east: stick up walks +x

        player->AddComponent<engine::CharacterController>(0.4f, 1.8f, Vector3{0, 0.9f, 0});
        root = world.CreateObject("Root", &player->transform());
        skin = world.CreateObject("Skin", &player->transform());
        world.CreateObject("ForwardIsIsland", &player->transform())
            ->transform()
            .SetLocalPosition({0, 1, 0.6f});
        ctrl = player->AddComponent<PlayerCtrl>();
        ctrl->m_Animator = player->AddComponent<engine::Animator>(IdleAndWalk());
        ctrl->nowSkin = skin;
        ctrl->joystick = AddJoystick();
        world.Step(0.02f);
    }

    void AddSolid(const char* name, Vector3 at, Vector3 size) {
        engine::GameObject* solid = world.CreateObject(name);
        solid->transform().SetPosition(at);
        solid->AddComponent<engine::BoxCollider>(Vector3{}, size);
    }

    engine::Joystick* AddJoystick() {
        engine::GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* stick = world.CreateObject("Joystick", &canvas->transform());
        stick->AddComponent<engine::RectTransform>();
        return stick->AddComponent<engine::Joystick>();
    }

    // Holds the stick for `seconds` of 0.02 s frames.
    void Hold(Vector2 deflection, float seconds) {
        engine::HoldStick(world, deflection, seconds);
        Run(seconds);
    }

    Vector3 At() const { return player->transform().Position(); }

    engine::GameObject* root = nullptr;
    engine::GameObject* skin = nullptr;
    PlayerCtrl* ctrl = nullptr;
};

TEST_F(PlayerCtrlTest, WalksRelativeToTheCameraAtSpeedTimesDeflection) {
    struct Case {
        Vector2 stick;
        Vector3 perSecond;
    };
    const Case cases[] = {
        {{0, 1}, {5, 0, 0}},          // up: along the camera's view
        {{0, -0.5f}, {-2.5f, 0, 0}},  // half down: half speed back
        {{1, 0}, {0, 0, -5}},         // right: the camera's right
    };
    for (const Case& c : cases) {
        player->transform().SetPosition({0, 0, 0});
        Hold(c.stick, 1);
        EXPECT_NEAR(At().x, c.perSecond.x, 0.15f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(At().z, c.perSecond.z, 0.15f) << c.stick.x << "," << c.stick.y;
        EXPECT_FALSE(ctrl->m_Animator->GetBool("Idle"));
        EXPECT_EQ(ctrl->m_Animator->GetInteger("AnimateEvent"), 1);
        Hold({0, 0}, 0.1f);
    }
    EXPECT_EQ(manager->player, player);
}

TEST_F(PlayerCtrlTest, EachSpeedLevelWalksFurtherInASecond) {
    struct Case {
        int speedLV;
        float perSecond;
    };
    // Level 1 is the base speed; an unset level (0) walks like level 1.
    for (const Case c : {Case{0, 5}, Case{1, 5}, Case{2, 5.25f}, Case{10, 7.25f}}) {
        SetProgress([&](Progress& p) { p.attributes.speedLV = c.speedLV; });
        player->transform().SetPosition({0, 0, 0});
        Hold({0, 1}, 1);
        EXPECT_NEAR(At().x, c.perSecond, 0.15f) << c.speedLV;
        Hold({0, 0}, 0.1f);
    }
}

TEST_F(PlayerCtrlTest, PausedItStandsIdleWithoutTurning) {
    const engine::Quaternion facing = player->transform().Rotation();
    OtherHold other(*manager);
    Hold({1, 0}, 0.5f);
    EXPECT_EQ(At(), Vector3(0, 0, 0));
    EXPECT_EQ(player->transform().Rotation(), facing);
    EXPECT_TRUE(ctrl->m_Animator->GetBool("Idle"));
    EXPECT_FALSE(ctrl->move);
}

TEST_F(PlayerCtrlTest, ReleasingTheStickStandsIdleAndKeepsTheWalkValue) {
    Hold({0, 1}, 0.2f);
    const Vector3 stopped = At();
    Hold({0, 0}, 0.2f);
    EXPECT_EQ(At(), stopped);
    EXPECT_TRUE(ctrl->m_Animator->GetBool("Idle"));
    EXPECT_EQ(ctrl->m_Animator->GetInteger("AnimateEvent"), 1);
}

TEST_F(PlayerCtrlTest, TheSeaAheadTurnsThePlayerButStopsIt) {
    player->transform().SetPosition({9.6f, 0, 0});  // the probe 0.6 ahead is over the sea
    Hold({0, 1}, 0.5f);
    EXPECT_NEAR(At().x, 9.6f, 1e-3f);
    EXPECT_EQ(player->transform().Forward(), Vector3(1, 0, 0));  // it faces the sea
    Hold({0, -1}, 0.5f);                                         // turned away it walks again
    EXPECT_LT(At().x, 8);
}

TEST_F(PlayerCtrlTest, NothingBelowTheProbeCountsAsIsland) {
    player->transform().SetPosition({0, 0, 50});  // off the ground, and no sea below either
    Hold({0, 1}, 0.5f);
    EXPECT_GT(At().x, 2);
}

TEST_F(PlayerCtrlTest, StandingHighItSinksWhileWalkingButNoStepChangesTheHeightByHalfAUnit) {
    player->transform().SetPosition({0, 2, 0});
    Hold({0, 1}, 1);
    EXPECT_NEAR(At().y, 1, 0.05f);  // one unit a second
    // A rolled camera makes the stick's x climb: 0.1 a step is allowed, 1 a step is not.
    engine::Camera::Main()->transform().SetEulerAngles({0, 90, 90});
    struct Case {
        float speed;
        float y;  // after ten steps, each also sinking 0.02
    };
    for (const Case& c : {Case{5, 2.8f}, Case{50, 2}}) {
        ctrl->speed = c.speed;
        player->transform().SetPosition({0, 2, 0});
        Hold({1, 0}, 0.2f);
        EXPECT_NEAR(At().y, c.y, 1e-3f) << c.speed;
    }
}

TEST_F(PlayerCtrlTest, DrivingHidesTheModelsAndTheCarFollowsTheCharacter) {
    engine::GameObject* car = world.CreateObject("Car");
    ctrl->StartDriving(*car);
    Hold({0, 1}, 0.3f);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(skin->ActiveSelf());
    EXPECT_EQ(car->transform().Position(), At());
    EXPECT_EQ(car->transform().Rotation(), player->transform().Rotation());
    ctrl->StopDriving();
    world.Step(0.02f);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(skin->ActiveSelf());
}

}  // namespace
