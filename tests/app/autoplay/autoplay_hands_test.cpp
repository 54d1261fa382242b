// The bot's hands in the real game scene: a press lands only on a button that is on top, and
// the bot's taps fill the click circle faster than waiting does.
#include <gtest/gtest.h>

#include <optional>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/finger.h"
#include "app/game_scene_fixture.h"
#include "app/registrations.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_script.h"
#include "game/game_manager.h"
#include "game/progress_edit.h"
#include "panels/modal_panel.h"

namespace {

constexpr float kFrame = 1 / 60.f;

class AutoplayHandsTest : public GameSceneTest {
protected:
    static void SetUpTestSuite() { app::RegisterAll(); }
    void SetUp() override {
        GameSceneTest::SetUp();
        // The start shows the first tile's pickup with a camera flight, which holds the pause.
        Run(1, nullptr);
        for (int frame = 0; frame < 20 * 60 && GameService<GameManager>(*world)->holds.Any();
             ++frame)
            Run(kFrame, nullptr);
        ASSERT_FALSE(GameService<GameManager>(*world)->holds.Any());
    }
    void Run(float seconds, app::Autoplay* bot) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (bot) bot->Frame(*world);
            world->Step(kFrame);
        }
    }
    // Seconds from the circle's start until it runs its action, the bot playing or not.
    std::optional<double> CircleSeconds(app::Autoplay* bot) {
        const double start = world->clock().time;
        std::optional<double> done;
        GameService<GameEvents>(*world)->clickProp.Broadcast(
            HudAction([this, &done] { done = world->clock().time; }));
        for (int frame = 0; frame < 20 * 60 && !done; ++frame)
            Run(kFrame, bot);
        if (!done) return std::nullopt;
        return *done - start;
    }
};

TEST_F(AutoplayHandsTest, APressLandsOnlyOnAButtonOnTop) {
    engine::GameObject* button = engine::GameObject::Find("DoubleButton");
    ASSERT_NE(button, nullptr);
    engine::GameObject& canvas = button->transform().Root().gameObject();
    app::autoplay::Finger finger;
    // The settings panel covers the HUD's buttons.
    ASSERT_TRUE(engine::ClickButton(*engine::GameObject::Find("SetButton")));
    Run(0.5f, nullptr);
    ASSERT_NE(ModalPanel::Top(*world), nullptr);
    EXPECT_FALSE(finger.Press(*world, canvas, "DoubleButton"));
    // Its close button is on top: pressed and lifted, it closes the panel.
    ASSERT_TRUE(finger.Press(*world, ModalPanel::Top(*world)->gameObject(), "CloseBtn"));
    Run(kFrame, nullptr);
    EXPECT_TRUE(finger.Lift(*world));
    Run(0.5f, nullptr);
    EXPECT_EQ(ModalPanel::Top(*world), nullptr);
    EXPECT_TRUE(finger.Press(*world, canvas, "DoubleButton"));
}

TEST_F(AutoplayHandsTest, TheBotsTapsFillTheClickCircleSoonerThanWaiting) {
    const std::optional<double> waited = CircleSeconds(nullptr);
    ASSERT_TRUE(waited);
    app::Autoplay bot(true);
    const std::optional<double> tapped = CircleSeconds(&bot);
    ASSERT_TRUE(tapped);
    EXPECT_LT(*tapped, *waited * 0.75) << "waited " << *waited << " s, tapped " << *tapped << " s";
}

TEST_F(AutoplayHandsTest, TheBotTakesALevelUpsCoinsDoubledAndTheyAreBookedAsTheLevelUps) {
    GameManager& manager = *GameService<GameManager>(*world);
    EditProgress(manager.State(), [](Progress& p) { p.attributes.exp = 20; });
    manager.State().GainExperience(1);  // the first level's experience
    ASSERT_NE(ModalPanel::Top(*world), nullptr);
    app::Autoplay bot(true);
    Run(3, &bot);
    // x2 Coins asked for a video; the panel waits for the host's answer.
    ASSERT_TRUE(manager.HasPendingReward());
    EXPECT_NE(ModalPanel::Top(*world), nullptr);
    manager.RewardedVideoWatched();
    Run(3, &bot);
    EXPECT_EQ(ModalPanel::Top(*world), nullptr);
    EXPECT_FALSE(manager.holds.Any());
    EXPECT_EQ(manager.State().Level(), 2);
    EXPECT_EQ(manager.State().CoinFactor(), 2);
    EXPECT_GT(manager.State().Ledger().Earned(CoinSource::LevelUps), 0);
    EXPECT_EQ(manager.State().Ledger().EarnedTotal(),
              manager.State().Ledger().Earned(CoinSource::LevelUps));
}

}  // namespace
