// The panel registry: the screen scale, registration that hides and keeps the first entry,
// lookups that miss with their warnings, the press effects and the delayed panel switch.
#include <gtest/gtest.h>

#include <tuple>

#include "core/add_game_service.h"
#include "core/core_fixture.h"
#include "core/game_services.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "panels/button_effects.h"
#include "panels/ui_manager.h"
#include "ui/base_panel.h"

namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using Effect = TweenEffectTypeButton;

// Adds the registry as a service to a bare world; panels are plain named objects, and time passes
// only through Run or Step.
class UIManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        AddGameService<UIManager>(world, "UIManager");
    }
    engine::GameObject* Panel(const char* name) { return world.CreateObject(name); }
    // Time advances in whole steps of 0.02, rounded up: 0.05 seconds takes three steps. Checks
    // near a deadline therefore need some margin.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            world.Step(0.02f);
    }
    // Counts the warnings that contain the text, so a test can tell one warning from a repeated
    // one. The comparison adds 1 or 0 per log line.
    int Warnings(std::string_view text) {
        int n = 0;
        for (const auto& line : engine::Log::Lines())
            n += line.level == LogLevel::Warning && line.text.find(text) != std::string::npos;
        return n;
    }
};

// The scale is the smaller of width / 720 and height / 1280, used for both axes. 1080 by 2340
// gives 1.5 and about 1.83, so 1.5; 1920 by 1080 gives about 2.67 and 0.84375, so 0.84375.
TEST_F(UIManagerTest, ScaleFitsTheReferenceLayoutToTheLimitingSide) {
    const std::tuple<Vector2, Vector2> cases[] = {
        {{720, 1280}, {1, 1}},
        {{1080, 1920}, {1.5f, 1.5f}},
        {{1080, 2340}, {1.5f, 1.5f}},
        {{1920, 1080}, {0.84375f, 0.84375f}},
        {{1280, 720}, {0.5625f, 0.5625f}},
        {{360, 640}, {0.5f, 0.5f}},
    };
    for (const auto& [screen, scale] : cases) {
        Vector2 got = UIManager::ScaleFor(screen);
        EXPECT_FLOAT_EQ(got.x, scale.x) << screen.x << "x" << screen.y;
        EXPECT_FLOAT_EQ(got.y, scale.y) << screen.x << "x" << screen.y;
    }
}

TEST_F(UIManagerTest, ScaleFollowsTheWindow) {
    UIManager* ui = GameService<UIManager>(world);
    EXPECT_EQ(ui->uiScale, (Vector2{1, 1}));
    world.Service<engine::InputSystem>().state().SetScreenSize({1920, 1080});
    // The manager gets one frame to notice the new size before its fields are read.
    world.Step(0.02f);
    EXPECT_EQ(ui->sceneSizeNew, (Vector2{1920, 1080}));
    EXPECT_FLOAT_EQ(ui->uiScale.x, 0.84375f);
}

// The second panel under the same key is neither stored nor hidden; it only causes the warning.
// Code that registers twice therefore keeps getting the first panel.
TEST_F(UIManagerTest, RegistrationHidesThePanelAndKeepsTheFirstEntry) {
    engine::GameObject* first = Panel("Hud");
    engine::GameObject* second = Panel("OtherHud");
    first->transform().SetLocalScale({1, 1, 1});
    UIManager* ui = GameService<UIManager>(world);
    ui->AddPanel(SceneType::GAME, PanelType::MAIN, first->transform());
    ui->AddPanel(SceneType::GAME, PanelType::MAIN, second->transform());

    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    // The canvas scales the layout already: the panel keeps its own scale.
    EXPECT_EQ(first->transform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(ui->GetPanel(SceneType::GAME, PanelType::MAIN), &first->transform());
    EXPECT_EQ(Warnings("所选界面已载入，正在重新载入"), 1);
}

TEST_F(UIManagerTest, LookupMissesWarnAndReturnNothing) {
    UIManager* ui = GameService<UIManager>(world);
    EXPECT_EQ(ui->GetPanel(SceneType::MENU, PanelType::MAIN), nullptr);
    EXPECT_EQ(Warnings("该场景未被载入到组中"), 1);

    // Registering one panel makes the scene known, so the next lookup misses on the panel type and
    // gives the other warning, which names both scene and type.
    ui->AddPanel(SceneType::GAME, PanelType::MAIN, Panel("Hud")->transform());
    EXPECT_EQ(ui->GetPanel(SceneType::GAME, PanelType::SET), nullptr);
    EXPECT_EQ(Warnings("在[GAME]下的[SET]的场景未被载入"), 1);
}

TEST_F(UIManagerTest, DestroyedPanelReadsAsMissing) {
    engine::GameObject* hud = Panel("Hud");
    GameService<UIManager>(world)->AddPanel(SceneType::GAME, PanelType::MAIN, hud->transform());
    world.Destroy(hud);
    // The step lets the destruction complete; after it the registry must give null and not a stale
    // pointer.
    world.Step(0.02f);
    EXPECT_EQ(GameService<UIManager>(world)->GetPanel(SceneType::GAME, PanelType::MAIN), nullptr);
}

TEST_F(UIManagerTest, EffectsWithoutAChainLeaveTheButtonUntouched) {
    engine::GameObject* button = Panel("Button");
    button->transform().SetLocalPosition({5, 6, 0});
    // These numbers, -1 included, have no effect behind them, and PlayPressEffect must accept them
    // without touching position, scale or rotation.
    for (int value : {1, 3, 5, 9, -1}) {
        PlayPressEffect(button->transform(), static_cast<Effect>(value));
        Run(0.1f);
        EXPECT_EQ(button->transform().LocalPosition(), (Vector3{5, 6, 0})) << value;
        EXPECT_EQ(button->transform().LocalScale(), (Vector3{1, 1, 1})) << value;
        EXPECT_EQ(button->transform().LocalRotation(), engine::Quaternion::Identity()) << value;
    }
}

// Each effect moves the button while it plays and leaves it as it was, at full size, after.
TEST_F(UIManagerTest, EffectsPlayAndSettleBack) {
    // Each effect is paired with its length in seconds, which sets how long the test waits before
    // it expects the button at rest.
    const std::tuple<Effect, float> cases[] = {
        {Effect::BIG, 0.25f},       {Effect::SHAKE, 0.4f},       {Effect::LEFTMOVE, 0.3f},
        {Effect::ROTATEBIG, 0.45f}, {Effect::ROTATESMALL, 0.4f}, {Effect::ROTATEAROUNDONCE, 0.4f},
    };
    for (const auto& [effect, length] : cases) {
        engine::GameObject* button = Panel("Button");
        button->transform().SetLocalPosition({5, 6, 0});
        // Starting at 0.8 tells the effects apart at the end: BIG and ROTATEAROUNDONCE finish at
        // scale 1, while the others leave 0.8 as they found it.
        button->transform().SetLocalScale({0.8f, 0.8f, 1});
        PlayPressEffect(button->transform(), effect);
        // Even the shortest effect lasts 0.25 seconds, so the button is caught in the middle of
        // it. One changed property out of three is enough, as the effects do not all change the
        // same one.
        Run(0.06f);
        engine::Transform& t = button->transform();
        const bool moved = t.LocalPosition() != Vector3{5, 6, 0} ||
                           t.LocalScale() != Vector3{0.8f, 0.8f, 1} ||
                           t.LocalRotation() != engine::Quaternion::Identity();
        EXPECT_TRUE(moved) << NameOf(effect);
        Run(length + 0.1f);
        EXPECT_EQ(t.LocalPosition(), (Vector3{5, 6, 0})) << NameOf(effect);
        // Measured as an angle, because a rotation that has come back need not equal the identity
        // exactly.
        EXPECT_LT(engine::Quaternion::Angle(t.LocalRotation(), engine::Quaternion::Identity()),
                  0.01f)
            << NameOf(effect);
        const bool scales = effect == Effect::BIG || effect == Effect::ROTATEAROUNDONCE;
        const Vector3 end = scales ? Vector3{1, 1, 1} : Vector3{0.8f, 0.8f, 1};
        EXPECT_EQ(t.LocalScale(), end) << NameOf(effect);
    }
}

class SwitchingPanel : public BasePanel {};

TEST_F(UIManagerTest, TurnPanelSwitchesOnceAfterHalfASecond) {
    engine::GameObject* menu = Panel("Menu");
    engine::GameObject* settings = Panel("Settings");
    auto* panel = menu->AddComponent<SwitchingPanel>();
    // Registration hides the settings panel, so seeing it active later proves the switch.
    GameService<UIManager>(world)->AddPanel(SceneType::MENU, PanelType::SET, settings->transform());

    panel->StartCoroutine(panel->TurnPanel(PanelType::SET, false));
    // Started while the first switch is still waiting. isTurning is already set, so this request
    // is dropped: its target never reaches the log and only SET is shown.
    panel->StartCoroutine(panel->TurnPanel(PanelType::MAIN, true));
    EXPECT_TRUE(panel->isTurning);
    // The checks sit on both sides of the half second: nothing has changed after 0.4, and all is
    // done after 0.6.
    Run(0.4f);
    EXPECT_FALSE(settings->ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(settings->ActiveSelf());
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FALSE(panel->isTurning);
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Info, "跳转至SET"));
    EXPECT_FALSE(engine::Log::Contains(LogLevel::Info, "跳转至MAIN"));
}

TEST_F(UIManagerTest, PanelRegistersUnderItsInfo) {
    auto* panel = Panel("Hud")->AddComponent<SwitchingPanel>();
    panel->panelInfo = {"hud", SceneType::GAME, PanelType::MAIN};
    // panelInfo must be filled in before this call, which takes the scene and type from it for the
    // registry key and hides the panel as AddPanel does.
    panel->InitPanelType();
    EXPECT_EQ(GameService<UIManager>(world)->GetPanel(SceneType::GAME, PanelType::MAIN),
              &panel->transform());
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

}  // namespace
