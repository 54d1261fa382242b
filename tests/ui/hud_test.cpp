// The HUD: the level-up rule and its panel, coin labels, tips, the click circle and its queue,
// the bottom icons, the panel buttons under a pause, the back action and the teardown.
#include <gtest/gtest.h>

#include <tuple>

#include "core/game_events.h"
#include "engine/input/back_action.h"
#include "game/other_hold.h"
#include "player/player_event.h"
#include "ui/hud_fixture.h"

namespace {

using engine::LogLevel;

// Drives the HUD from outside, by game events, state changes and button clicks, lets a chosen
// stretch of game time pass, and then reads the texts, the active flags and the holds on the game.
// Most timings are checked from both sides: shortly before something is due and shortly after.
// Holds matter throughout, because a pause taken by another owner blocks panels and coin labels,
// while an open panel or a running click circle takes a hold of its own. Many tests run one frame
// before they act.
class HudTest : public HudFixture {
protected:
    // Frames that divide the circle's 0.05 s steps evenly.
    void RunCircle(float seconds) { Run(seconds, 0.025f); }
    const PlayerAttributes& Attributes() { return State().Current().attributes; }
    bool Open(const PlayerLvUpPanel* panel) const { return panel->gameObject().ActiveSelf(); }
    // The experience step that brings the total to `exp`, as a coin gain gives it.
    void GainExperienceTo(int exp) {
        // Starts one point short, so that a single gain crosses the threshold: for 21 it stores 20
        // and gains 1. Storing the total does not apply the level rule; if it did, the case with
        // 500 would level up at 499 and end with 1 point instead of 0.
        SetProgress([exp](Progress& p) { p.attributes.exp = exp - 1; });
        manager->State().GainExperience(1);
    }
};

// The bar divides the total by 11·lv + 1; the level rises at 11·lv + 10.
TEST_F(HudTest, ExperienceFillsTheBarAndRaisesOneLevelAtATime) {
    // At level 1 the bar divides by 12, so 6 points fill half of it and 20 points, past the end,
    // show as 1. The level rises at 21 points; at level 2 the limits are 23 and 32. With 500
    // points the level still rises by one only and the surplus is dropped.
    const std::tuple<int, int, int, float, const char*, bool> cases[] = {
        // lv, exp, new lv, fill, Lv_Old, panel
        {1, 6, 1, 0.5f, "1", false}, {1, 20, 1, 1, "1", false}, {1, 21, 2, 0, "2", true},
        {1, 500, 2, 0, "2", true},   {2, 31, 2, 1, "2", false}, {2, 32, 3, 0, "3", true},
    };
    world.Step(0.02f);
    for (const auto& [lv, exp, newLv, fill, lvOld, panel] : cases) {
        // The init capture copies the value under a new name, since C++17 does not let a lambda
        // capture a structured binding directly.
        SetProgress([level = lv](Progress& p) { p.attributes.lv = level; });
        // Puts away the panel an earlier case may have opened, so the check below speaks for this
        // case alone.
        lvUp->gameObject().SetActive(false);
        GainExperienceTo(exp);
        EXPECT_EQ(Attributes().lv, newLv) << lv << " " << exp;
        EXPECT_EQ(Attributes().exp, newLv != lv ? 0 : exp) << lv << " " << exp;
        EXPECT_FLOAT_EQ(expFill->fillAmount(), fill) << lv << " " << exp;
        EXPECT_EQ(Text(hud->ExpGroup.get(), "Lv_Old")->text(), lvOld);
        EXPECT_EQ(Text(hud->ExpGroup.get(), "Lv_New")->text(), std::to_string(newLv + 1));
        EXPECT_EQ(Open(lvUp), panel) << lv << " " << exp;
    }
}

TEST_F(HudTest, LevelUpDuringAPauseOpensItsPanelWhenThePauseEnds) {
    world.Step(0.02f);
    OtherHold other(*manager);
    GainExperienceTo(21);
    // The level has already risen, but the panel stays shut for as long as the other owner holds
    // the game.
    Run(0.1f);
    EXPECT_FALSE(Open(lvUp));
    other.Release();
    Run(0.04f);
    EXPECT_TRUE(Open(lvUp));
    // The other hold is gone by now, so this one belongs to the panel itself.
    EXPECT_TRUE(manager->holds.Any());
}

TEST_F(HudTest, ExplorationHintAfterTheFirstCoinsOnlyWhileTheMarkerIsHidden) {
    engine::GameObject* marker = world.CreateObject("DingWei");
    marker->SetActive(false);
    manager->guideMarker = marker;
    Vars().gameMapEditor.mapPos.Add({0, 0, 0}, engine::Ref<engine::GameObject>());
    world.Step(0.02f);
    // Not before the bat is owned and the first coins came in: the guide leads there first.
    hud->ExperienceChange(1);
    EXPECT_FALSE(marker->ActiveSelf());
    SetProgress([&](Progress& p) { p.bag.cudgel = true; });
    manager->State().ChangeCoins(30);
    hud->ExperienceChange(1);
    EXPECT_EQ(hud->ShownTip(), "I can explore new areas");
    EXPECT_TRUE(marker->ActiveSelf());
    // Hides the tip by hand, so that a repeated hint would be noticed. The marker is still active,
    // and that alone keeps the next change of experience from showing the hint again.
    hud->downTipsTrans->gameObject().SetActive(false);
    hud->ExperienceChange(2);
    EXPECT_EQ(hud->ShownTip(), "");
    EXPECT_TRUE(marker->ActiveSelf());
}

TEST_F(HudTest, CoinGainsFloatALabelPerBurstUnlessPausedOrAllBusy) {
    world.Step(0.02f);
    manager->State().ChangeCoins(30);
    // No frame has passed since the gain: the label appears within the call.
    EXPECT_EQ(hud->FloatingLabels(), (std::vector<std::string>{"+30"}));
    Run(1.1f);
    EXPECT_TRUE(hud->FloatingLabels().empty());
    OtherHold other(*manager);
    // A gain during a pause gets no label, and it is not made up for later: the 12 is missing from
    // the sums below.
    manager->State().ChangeCoins(12);
    EXPECT_TRUE(hud->FloatingLabels().empty());
    other.Release();
    // One burst's coins gather on one label; bursts apart take the next free label.
    for (int gain : {1, 2, 3, 4})
        manager->State().ChangeCoins(gain);
    EXPECT_EQ(hud->FloatingLabels(), (std::vector<std::string>{"+10"}));
    // The gains come 0.32 s apart, so the last one falls 0.96 s after the first burst. That label
    // is still floating then, though it would be gone by 1.1 s, so the 7 finds no free label.
    for (int gain : {5, 6, 7}) {
        Run(0.32f);
        manager->State().ChangeCoins(gain);
    }
    EXPECT_EQ(hud->FloatingLabels(), (std::vector<std::string>{"+10", "+5", "+6"}))
        << "all three labels busy: the fourth burst shows none";
}

TEST_F(HudTest, NewerTipKeepsItsFullTwoSeconds) {
    world.Step(0.02f);
    Events().downTips.Broadcast("first");
    Run(1.5f);
    Events().downTips.Broadcast("second");
    // Now 2.5 s after the first tip and 1 s after the second. If the first tip's two seconds still
    // counted, they would have hidden the second one at 2.0 s.
    Run(1.0f);
    EXPECT_EQ(hud->ShownTip(), "second");
    Run(1.1f);
    EXPECT_EQ(hud->ShownTip(), "");
}

TEST_F(HudTest, PropTipsShowTheirOkButtonLateAndCloseOnItOrOnBack) {
    world.Step(0.02f);
    Events().propTips.Broadcast("NEW TOOL", Icon{"icon_crowbar"}, "Crowbar");
    engine::Transform& ok = *hud->propTipsTrans->transform().Find("OkBtn");
    EXPECT_EQ(Text(hud->propTipsTrans.get(), "ShowInfo")->text(), "NEW TOOL");
    EXPECT_EQ(Text(&ok.gameObject(), "Text")->text(), "Got It");
    Run(0.5f);
    EXPECT_FALSE(ok.gameObject().ActiveSelf());
    // Half a second in, the OK button is not out yet, so the back action must leave the tip open.
    world.Service<engine::BackAction>().Trigger();
    EXPECT_TRUE(hud->propTipsTrans->ActiveSelf()) << "back waits for the OK button, as a tap does";
    Run(0.6f);
    EXPECT_TRUE(ok.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ok.LocalScale().x, 1);
    ok.gameObject().GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(hud->propTipsTrans->ActiveSelf());
    // Closing shrinks the button again, so the next tip can grow it from nothing.
    EXPECT_EQ(ok.LocalScale(), (engine::Vector3{0, 1, 0}));

    Events().propTips.Broadcast("NEW TOOL", Icon{"icon_bat"}, "Bat");
    Run(1.1f);
    world.Service<engine::BackAction>().Trigger();
    EXPECT_FALSE(hud->propTipsTrans->ActiveSelf());
    // Closing by the back action has to hide the button as well, or the next tip would show it
    // from the start.
    EXPECT_FALSE(ok.gameObject().ActiveSelf());
}

TEST_F(HudTest, ClickCircleFillsRunsItsActionAndUnpauses) {
    world.Step(0.02f);
    int runs = 0;
    player->AddComponent<PlayerEvent>()->HoldForInteraction();  // as the row that asks does
    Events().clickProp.Broadcast(HudAction([&] { ++runs; }));
    EXPECT_EQ(Text(hud->clickProp.get(), "Text")->text(), "Tap to speed up");
    // The circle takes about five seconds when nobody taps: not done at 4.9 s, done at 5.2 s.
    RunCircle(4.9f);
    EXPECT_EQ(runs, 0);
    RunCircle(0.3f);
    EXPECT_EQ(runs, 1);
    // The hold taken for the interaction before the circle began must also be gone, or the player
    // would stay frozen.
    EXPECT_FALSE(manager->holds.Any());
    EXPECT_FALSE(hud->clickProp->ActiveSelf());
    EXPECT_EQ(hud->CircleProgress(), 0);

    // A tap every step: ten steps or so.
    Events().clickProp.Broadcast(HudAction([&] { ++runs; }));
    // Twelve rounds of 0.06 s are 0.72 s, far less than the five seconds an untouched circle
    // needs, so only the taps can finish it here. The loop ends as soon as the action has raised
    // runs from 1 to 2.
    for (int i = 0; i < 12 && runs == 1; ++i) {
        hud->clickProp->GetComponent<engine::Button>()->Click();
        RunCircle(0.06f);
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(HudTest, CircleRequestedWhileOneRunsWaitsForItsOwnCircle) {
    world.Step(0.02f);
    std::vector<int> order;
    Events().clickProp.Broadcast(HudAction([&] { order.push_back(1); }));
    RunCircle(1);
    Events().clickProp.Broadcast(HudAction([&] { order.push_back(2); }));
    // Counts the waiting requests only; the circle that is running is not among them.
    EXPECT_EQ(hud->QueuedCircles(), 1u);
    // At 5.3 s the first circle is done and the second has begun from zero, although it was
    // requested at 1 s.
    RunCircle(4.3f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(hud->clickProp->ActiveSelf());
    // Nothing in this test takes a hold, so it comes from the circles, and it lasts over the
    // change from one to the next.
    EXPECT_TRUE(manager->holds.Any());
    RunCircle(5.2f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(manager->holds.Any());
}

// Gives the next test a component with a method that hud::SafeAction can bind.
class Door : public engine::Component {
public:
    int opened = 0;
    void Open() { ++opened; }
};

TEST_F(HudTest, CircleActionOfAGoneBuildingDoesNothing) {
    world.Step(0.02f);
    engine::GameObject* house = world.CreateObject("House");
    Events().clickProp.Broadcast(hud::SafeAction(house->AddComponent<Door>(), &Door::Open));
    // The building goes while the circle is still filling, so its action comes due with no target.
    // The circle must still finish and hide itself.
    world.Destroy(house);
    RunCircle(5.3f);
    EXPECT_FALSE(hud->clickProp->ActiveSelf());
    EXPECT_FALSE(engine::Log::Contains(LogLevel::Error, ""));
}

TEST_F(HudTest, RepeatedDownIconKeepsOneButtonAndOneAction) {
    world.Step(0.02f);
    int presses = 0;
    for (int i = 0; i < 3; ++i)
        Events().downIcon.Broadcast(true, true, Icon{"icon_crowbar"}, true,
                                    HudAction([&] { ++presses; }));
    EXPECT_EQ(hud->downIcon->GetComponents<engine::Button>().size(), 1u);
    hud->downIcon->GetComponent<engine::Button>()->Click();
    // Three broadcasts and one press give one run: each broadcast replaces the action of the one
    // before instead of adding to it.
    EXPECT_EQ(presses, 1);
    Events().HideDownIcon();
    EXPECT_FALSE(hud->downIcon->ActiveSelf());
    Events().downIconTips.Broadcast(true, Icon{"icon_bat"}, "Rank 3");
    EXPECT_EQ(Text(hud->downIconTips.get(), "Rank")->text(), "Rank 3");
}

TEST_F(HudTest, PanelButtonsDoNothingWhilePausedAndBackClosesTheTopPanel) {
    world.Step(0.02f);
    OtherHold other(*manager);
    // The click is dropped, not kept for later: after the release the panel opens only on a second
    // click.
    hud->setButton->Click();
    EXPECT_FALSE(settings->gameObject().ActiveSelf());
    other.Release();
    hud->setButton->Click();
    EXPECT_TRUE(settings->gameObject().ActiveSelf());
    EXPECT_TRUE(manager->holds.Any());
    hud->doubleMoneyBtn->Click();  // the settings hold the pause
    EXPECT_FALSE(doubleMoney->gameObject().ActiveSelf());
    EXPECT_TRUE(ModalPanel::Top(world) == settings);
    world.Service<engine::BackAction>().Trigger();
    EXPECT_FALSE(settings->gameObject().ActiveSelf());
    EXPECT_FALSE(manager->holds.Any());
}

TEST_F(HudTest, CountersAndTheStickFollowTheGame) {
    SetProgress([&](Progress& p) { p.bag.furnitureCount = 4; });
    world.Step(0.02f);
    // The fixture's progress starts with 100 coins and 100 diamonds, so this brings the coins to
    // exactly zero.
    manager->State().ChangeCoins(-100);
    world.Step(0.02f);
    EXPECT_EQ(hud->coinText->text(), "0");
    EXPECT_EQ(hud->diamondText->text(), "100");
    EXPECT_EQ(hud->furnitureText->text(), "4");
    EXPECT_TRUE(stickBackground->ActiveSelf());
    OtherHold other(*manager);
    // The stick is brought up to date by a frame, so one has to pass after the hold is taken.
    world.Step(0.02f);
    EXPECT_FALSE(stickBackground->ActiveSelf());
}

// The counters follow the state's announcements, not the next frame.
TEST_F(HudTest, CountersRedrawAtEachChangeWithoutWaitingForAFrame) {
    // The last frame of this test: whatever the labels show below came from the announcements
    // alone.
    world.Step(0.02f);
    State().ChangeCoins(25);
    State().ChangeDiamonds(-40);
    State().AddFurniture();
    EXPECT_EQ(hud->coinText->text(), "125");
    EXPECT_EQ(hud->diamondText->text(), "60");
    EXPECT_EQ(hud->furnitureText->text(), "1");
    // Replacing the progress as a whole must reach the labels too, not only the single changes
    // above.
    SetProgress([](Progress& p) {
        p.coins = 7;
        p.attributes.lv = 4;
    });
    EXPECT_EQ(hud->coinText->text(), "7");
    EXPECT_EQ(Text(hud->ExpGroup.get(), "Lv_Old")->text(), "4");
}

TEST_F(HudTest, BackHomePutsThePlayerOnTheStartingTileAtFullSize) {
    player->transform().SetPosition({40, 0, 20});
    world.Step(0.02f);
    hud->backHomeBtn->Click();
    // The move happens within the click. Only the size takes time: the player is still small after
    // 0.3 s and full size by 1.8 s.
    EXPECT_EQ(player->transform().Position(), (engine::Vector3{0.56f, 0.449f, -2.89f}));
    Run(0.3f);
    EXPECT_LT(player->transform().LocalScale().x, 1);
    Run(1.5f);
    EXPECT_EQ(player->transform().LocalScale(), engine::Vector3::One());
}

TEST_F(HudTest, DestroyedHudHearsNoEvents) {
    world.Step(0.02f);
    // From here on hud and its widgets are gone, so the checks look only at the events it had
    // listened to, those of the HUD and those of the state.
    world.Destroy(hudObject);
    world.Step(0.02f);
    Events().downTips.Broadcast("nobody");
    manager->State().ChangeCoins(30);
    EXPECT_EQ(Events().downTips.ListenerCount(), 0u);
    EXPECT_EQ(Events().coinsGained.ListenerCount(), 0u);
    EXPECT_EQ(State().coinsChanged.ListenerCount(), 0u);
    EXPECT_FALSE(engine::Log::Contains(LogLevel::Error, ""));
}

}  // namespace
