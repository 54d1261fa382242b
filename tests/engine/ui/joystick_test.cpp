// The on-screen stick: deflection per frame while held, one (0, 0) when let go, its background
// shown on touch, keys driving it, and fingers that do not disturb each other.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/joystick.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

using Values = std::vector<Vector2>;

// A stick area in the lower left, 300 x 300 around (-200, -400) from the screen centre, with
// a 200 x 200 background and a knob; full deflection 100 layout units from the centre.
struct StickScene : uitest::UiWorld {
    ~StickScene() { world.Shutdown(); }  // the stick lets go on shutdown, while values lives
    GameObject* hud = MakeCanvas("HUD");
    GameObject* area = Box(hud, "Joystick-Left", {-200, -400}, {300, 300});
    GameObject* background = Box(area, "BackGround", {}, {200, 200});
    GameObject* knob = Box(background, "Knob", {}, {80, 80});
    Joystick* stick = MakeStick();
    Values values;

    Joystick* MakeStick() {
        auto* j = area->AddComponent<Joystick>();
        j->onValueChanged.AddListener([this](Vector2 v) { values.push_back(v); });
        return j;
    }
    // A point `offset` from the stick area's centre, for Press/MoveTo/Release.
    static Vector2 Stick(Vector2 offset) { return Vector2{-200, -400} + offset; }
};

TEST(Joystick, SendsItsClampedDeflectionEveryHeldFrameAndZeroOnceWhenReleased) {
    StickScene s;
    s.stick->SetFollowTouch(false);
    s.Press(s.Stick({0, 0}));
    s.MoveTo(s.Stick({50, 0}));
    s.Frame();  // held still: sent again
    s.MoveTo(s.Stick({300, 300}));
    EXPECT_NEAR(s.knob->transform().LocalPosition().x, 100 * std::sqrt(0.5f), 1e-4f);
    s.Release(s.Stick({300, 300}));
    s.Frame();
    const float d = std::sqrt(0.5f);
    EXPECT_EQ(s.values, (Values{{0, 0}, {0.5f, 0}, {0.5f, 0}, {d, d}, {0, 0}}));
    EXPECT_EQ(s.stick->value(), Vector2(0, 0));
    EXPECT_EQ(s.knob->transform().LocalPosition(), Vector3(0, 0, 0));
}

TEST(Joystick, BackgroundJumpsUnderTheFingerWhenFollowingTouch) {
    StickScene s;
    s.Press(s.Stick({-50, 50}));
    EXPECT_EQ(s.background->transform().LocalPosition(), Vector3(-50, 50, 0));
    s.MoveTo(s.Stick({-50, 100}));
    EXPECT_EQ(s.values.back(), Vector2(0, 0.5f));
}

TEST(Joystick, DeflectionIsMeasuredInLayoutUnitsOnAnyScreen) {
    StickScene s;
    s.stick->SetFollowTouch(false);
    s.input().SetScreenSize({360, 640});  // half the reference layout: 2 units a pixel
    Vector2 centre{(360 - 200) * 0.5f, (640 + 400) * 0.5f};
    s.input().FeedMouseMove(centre);
    s.input().FeedMouseButton(0, true);
    s.Frame();
    s.input().FeedMouseMove(centre + Vector2{0, -25});  // 25 pixels up the screen
    s.Frame();
    EXPECT_EQ(s.values.back(), Vector2(0, 0.5f));
}

TEST(Joystick, TouchShowsTheBackgroundTheGameHid) {
    StickScene s;
    s.background->SetActive(false);  // the HUD hides it while the game pauses
    s.Press(s.Stick({10, 10}));
    EXPECT_TRUE(s.background->ActiveSelf());
    s.Release(s.Stick({10, 10}));
    s.background->SetActive(false);
    s.input().FeedKey(KeyCode::D, true);  // keys drive it like a finger
    s.Frame();
    EXPECT_TRUE(s.background->ActiveSelf());
}

TEST(Joystick, KeysDriveItWhenNoFingerHoldsIt) {
    StickScene s;
    s.input().FeedKey(KeyCode::Up, true);
    s.Frame();
    s.Frame();
    s.input().FeedKey(KeyCode::Up, false);
    s.Frame();
    s.Frame();
    EXPECT_EQ(s.values, (Values{{0, 1}, {0, 1}, {0, 0}}));
}

TEST(Joystick, LetsGoWhenItsObjectIsDeactivatedWhileHeld) {
    StickScene s;
    s.Press(s.Stick({0, 0}));
    s.MoveTo(s.Stick({0, -100}));
    s.area->SetActive(false);
    EXPECT_EQ(s.values.back(), Vector2(0, 0));
    s.area->SetActive(true);
    s.Release(s.Stick({0, -100}));
    s.Frame();
    EXPECT_EQ(s.values, (Values{{0, 0}, {0, -1}, {0, 0}}));
}

TEST(Joystick, OtherFingersNeitherStealItNorAreBlockedByIt) {
    StickScene s;
    s.ButtonBox(s.hud, "Shop", {200, 0}, {100, 100});
    s.input().FeedTouch(0, TouchPhase::Began, s.At(s.Stick({0, 0})));
    s.Frame();
    s.input().FeedTouch(0, TouchPhase::Moved, s.At(s.Stick({50, 0})));
    s.input().FeedTouch(1, TouchPhase::Began, s.At(s.Stick({-50, 0})));  // ignored by the stick
    s.input().FeedTouch(2, TouchPhase::Began, s.At({200, 0}));
    s.Frame();
    s.input().FeedTouch(2, TouchPhase::Ended, s.At({200, 0}));
    s.input().FeedTouch(1, TouchPhase::Ended, s.At(s.Stick({-50, 0})));
    s.Frame();
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Shop"});
    EXPECT_EQ(s.values, (Values{{0, 0}, {0.5f, 0}, {0.5f, 0}}));
}

}  // namespace
