// What hides the robber from the camera fades while it does, with the parts that belong to it
// (a door leaf), and comes back, exactly as it was, once he has walked on, or the camera is
// flown away; what stands beside the line of sight stays solid.
#include "player/view_clearing.h"

#include <gtest/gtest.h>

#include "core/core_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/game_object.h"
#include "player/follow_camera.h"

namespace {

using engine::Vector3;

class ViewClearingTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        robber = world.CreateObject("Player");
        engine::GameObject* camera = world.CreateObject("Main Camera");
        camera->transform().SetPosition({0, 15, -11});
        auto* follow = camera->AddComponent<FollowCamera>();
        follow->followTarget = robber;
        follow->slerpRotate = {52, 0, 0};
        camera->AddComponent<ViewClearing>();
    }

    // A tree-sized block standing at `at`, tinted so that a lost tint shows.
    engine::MeshRenderer& Block(Vector3 at) {
        engine::GameObject* block = world.CreateObject("Palm");
        block->transform().SetPosition(at);
        auto* renderer = block->AddComponent<engine::MeshRenderer>(
            engine::Share(engine::shapes::Box({2, 4, 2})), kTint);
        block->AddComponent<ViewOccluder>();
        return *renderer;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            world.Step(0.02f);
    }

    static constexpr engine::Color kTint{0.2f, 0.7f, 0.3f, 1};
    engine::GameObject* robber = nullptr;
};

TEST_F(ViewClearingTest, WhatHidesTheRobberFadesAndComesBackAsItWasOnceHeHasPassed) {
    // Between the camera (above and behind) and the robber, and off to the side.
    engine::MeshRenderer& between = Block({0, 2, -2});
    engine::MeshRenderer& beside = Block({6, 2, -2});
    // The door of the one in between: far from the line of sight, it fades with its wall.
    engine::GameObject* door = world.CreateObject("Door", &between.transform());
    door->transform().SetLocalPosition({0, -1, -5});
    constexpr engine::Color kDoorTint{0.5f, 0.3f, 0.1f, 1};
    auto* doorLeaf = door->AddComponent<engine::MeshRenderer>(
        engine::Share(engine::shapes::Box({1, 2, 0.1f})), kDoorTint);
    between.GetComponent<ViewOccluder>()->AlsoFades(*doorLeaf);
    Run(0.1f);
    const float fading = between.color.a;
    EXPECT_LT(fading, 1);
    EXPECT_GT(fading, 0.3f);  // gradually, not at once
    Run(0.5f);
    EXPECT_NEAR(between.color.a, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(between.color.g, kTint.g);
    EXPECT_FLOAT_EQ(doorLeaf->color.a, between.color.a);
    EXPECT_FLOAT_EQ(doorLeaf->color.r, kDoorTint.r);
    EXPECT_EQ(beside.color, kTint);

    robber->transform().SetPosition({-8, 0, 4});
    Run(1);
    EXPECT_EQ(between.color, kTint);
    EXPECT_EQ(doorLeaf->color, kDoorTint);
    EXPECT_EQ(beside.color, kTint);
}

TEST_F(ViewClearingTest, AnOccluderComesBackWhenTheCameraFliesOffOrItIsSwitchedOff) {
    engine::MeshRenderer& between = Block({0, 2, -2});
    Run(0.5f);
    ASSERT_LT(between.color.a, 1);
    // A showcase switches the follow off and flies the camera away.
    auto* follow = engine::GameObject::Find("Main Camera")->GetComponent<FollowCamera>();
    follow->SetEnabled(false);
    Run(0.5f);
    EXPECT_EQ(between.color, kTint);
    follow->SetEnabled(true);
    Run(0.5f);
    ASSERT_LT(between.color.a, 1);
    between.gameObject().SetActive(false);
    EXPECT_EQ(between.color, kTint);
}

}  // namespace
