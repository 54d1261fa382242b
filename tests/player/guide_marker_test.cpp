// The guide marker: the flight to its target, the first second in which a touch does not count,
// the distance checks and their end, and a new flight on every showing.
#include "player/guide_marker.h"

#include <gtest/gtest.h>

#include "player/player_fixture.h"

namespace {

using engine::Vector3;

class GuideMarkerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        playerCollider = player->AddComponent<engine::CapsuleCollider>();
        target = world.CreateObject("Target");
        target->transform().SetPosition({10, 0, 0});
        // As in the scene: under a holder 4.5 below the ground, so that bobbing to local y 5
        // lifts the marker half a unit over its target.
        engine::GameObject* holder = world.CreateObject("Guides");
        holder->transform().SetPosition({0, -4.5f, 0});
        markerObject = world.CreateObject("YinDao", &holder->transform());
        markerObject->SetActive(false);
        marker = markerObject->AddComponent<GuideMarker>();
        marker->player = player;
    }

    void Show() {
        marker->doMovePos = target;
        markerObject->SetActive(true);
    }

    engine::CapsuleCollider* playerCollider = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* markerObject = nullptr;
    GuideMarker* marker = nullptr;
};

TEST_F(GuideMarkerTest, WithoutATargetItHidesAtOnce) {
    markerObject->SetActive(true);
    EXPECT_FALSE(markerObject->ActiveSelf());
}

TEST_F(GuideMarkerTest, FliesFromThePlayerToTheTargetInHalfASecond) {
    player->transform().SetPosition({0, 0, 4});
    Show();
    EXPECT_EQ(markerObject->transform().Position(), Vector3(0, 0, 4));
    Run(0.5f);
    EXPECT_EQ(markerObject->transform().Position(), Vector3(10, 0, 0));
    Run(0.3f);
    const float y = markerObject->transform().Position().y;
    EXPECT_GT(y, 0.1f);  // bobbing
    EXPECT_LE(y, 0.5f);
}

TEST_F(GuideMarkerTest, APlayerOnTheTargetHidesItAtTheFirstCheckNotByTouchBefore) {
    player->transform().SetPosition({10, 0, 0});
    Show();
    Run(0.5f);
    marker->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(markerObject->ActiveSelf());
    Run(0.52f);  // the first check, one second after showing
    EXPECT_FALSE(markerObject->ActiveSelf());
    EXPECT_FALSE(marker->doMovePos);
}

TEST_F(GuideMarkerTest, AfterTheLastCheckOnlyATouchHidesIt) {
    Show();
    Run(11);
    player->transform().SetPosition({10, 0, 0});
    Run(1);
    EXPECT_TRUE(markerObject->ActiveSelf());  // the checks ended at 10.5 s
    marker->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(markerObject->ActiveSelf());
}

TEST_F(GuideMarkerTest, ShowingItAgainFliesFromWhereThePlayerIsNow) {
    Show();
    Run(2);
    marker->OnTriggerEnter(*playerCollider);
    player->transform().SetPosition({-6, 0, 3});
    Show();
    EXPECT_EQ(markerObject->transform().Position(), Vector3(-6, 0, 3));
    Run(0.25f);  // the old bobbing no longer moves it: only the new flight does
    const Vector3 p = markerObject->transform().Position();
    EXPECT_NEAR(p.y, 0, 1e-4f);
    EXPECT_GT(p.x, -6);
}

}  // namespace
