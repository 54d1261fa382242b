// The nightclub: the earning streams and the store display, the collection coins, the saved
// levels, and its upgrade panel.
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "buildings/nightclub.h"
#include "buildings/nightclub_levels.h"
#include "buildings/nightclub_panel.h"
#include "core/game_services.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "panels/ui_manager.h"

namespace {

// Drives a nightclub through its messages and checks the store, the collection, the saved levels
// and the upgrade panel. "YeZongHuiStart" starts a stream that fills moneyAdd up to the capacity,
// while repeated "GetMoneyStay" messages turn the store into coins for the player. Levels go out
// to the preferences, and a club made later reads them back. The panel tests build on the same
// club and buy levels through the rows' buttons.
class NightclubTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        MakeClub();
        ParkPlayer();
        world.Step(0.02f);
    }

    // Points club and nightclub at a new object while the earlier club stays in the world. A
    // second call therefore shows what a new club picks up by itself, such as saved levels or its
    // panel.
    void MakeClub() {
        club = world.CreateObject("YeZongHui");
        Trigger(*club, "IsStartRe");
        Trigger(*club, "Cylinder");
        Trigger(*club, "GetMoneyBox");
        engine::GameObject& canvas = Child(*club, "Canvas");
        Child(Child(canvas, "Image"), "Text").AddComponent<engine::Text>();
        nightclub = club->AddComponent<Nightclub>();
    }

    std::string Display() {
        return club->transform()
            .Find("Canvas/Image/Text")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text();
    }

    // Stands on the collection spot for `seconds`, once per physics step.
    void Stay(float seconds) {
        // Steps of 0.02 seconds give about 50 messages a second, so Stay(3) sends about 150.
        for (float t = 0; t < seconds; t += 0.02f) {
            club->SendMessage("GetMoneyStay");
            world.Step(0.02f);
        }
    }

    engine::GameObject* club = nullptr;
    Nightclub* nightclub = nullptr;
};

TEST_F(NightclubTest, AtLevelsOneTheStoreFillsOneCoinEveryPointNineSecondsUpToAHundred) {
    Run(5);
    EXPECT_EQ(nightclub->moneyAdd, 0) << "nothing before the start trigger";
    club->SendMessage("YeZongHuiStart", club);
    EXPECT_EQ(Display(), "1/100");
    // The first coin came with the start. In 8.95 seconds nine more follow, the last at 9 x 0.9 =
    // 8.1, and the next would be due at 9.0, so the store reads 10.
    Run(8.95f);
    EXPECT_EQ(nightclub->moneyAdd, 10);
    EXPECT_EQ(Display(), "10/100");
    // After 108.95 seconds the stream has had time for more than 120 coins, so exactly 100 shows
    // that the capacity holds.
    Run(100);
    EXPECT_EQ(nightclub->moneyAdd, 100);
    EXPECT_EQ(Display(), "100/100");
}

TEST_F(NightclubTest, EveryStartAddsAStream) {
    club->SendMessage("YeZongHuiStart");
    club->SendMessage("YeZongHuiStart");
    EXPECT_EQ(nightclub->Streams(), 2);
    Run(8.95f);
    // Each stream brings its own 10 coins in this time, so a second start neither replaces the
    // first nor is ignored.
    EXPECT_EQ(nightclub->moneyAdd, 20);
}

TEST_F(NightclubTest, TheCollectionSpotEmptiesTheStoreIntoCoinsAndThenSendsCoinsWorthNothing) {
    // The store is set by hand and no stream is started, so the 25 coins are all there is to
    // collect.
    nightclub->moneyAdd = 25;
    const int before = manager->State().Coins();
    Stay(3);
    EXPECT_EQ(nightclub->moneyAdd, 0);
    // The spot is still stood on after the store runs dry; an exact gain of 25 shows that coins
    // sent after that add nothing.
    EXPECT_EQ(manager->State().Coins(), before + 25);
    EXPECT_EQ(CoinsOut(), 0) << "the collection coins are back in the pool";
}

TEST_F(NightclubTest, LevelsStopAtTenAndAreSavedPerNightclub) {
    // Nine raises lead from level 1 to 10, and the other three must change nothing.
    for (int i = 0; i < 12; ++i)
        nightclub->RaiseCapacity();
    nightclub->RaiseSpeed();
    EXPECT_EQ(nightclub->getMoneyLv, 10);
    EXPECT_EQ(nightclub->Capacity(), 1000);
    EXPECT_EQ(nightclub->getSpeedLv, 2);
    SaveNightclubLevels(world, 8, {3, 4});
    // An entry reads number, capacity level and speed level, closed by a slash. Saving number 8
    // must keep the entry already there for number 0.
    EXPECT_EQ(engine::Prefs::GetString(kNightclubLevelsKey), "0_10_2/8_3_4/");
    // The new club would stand at levels 1 and 1 if it had not read the saved entry.
    MakeClub();
    world.Step(0.02f);
    EXPECT_EQ(nightclub->getMoneyLv, 10);
    EXPECT_EQ(nightclub->getSpeedLv, 2);
}

TEST_F(NightclubTest, DamagedLevelEntriesAreSkippedAndOutOfRangeLevelsBroughtIn) {
    // The first entry has a capacity that is no number and is dropped whole. In the second, 40
    // comes down to 10 and -3 up to 1. The third is in range and kept as it is, and the last is
    // skipped with a warning, without spoiling the entries before it.
    engine::Prefs::SetString(kNightclubLevelsKey, "6_x_2/8_40_-3/26_2_3/junk/");
    EXPECT_FALSE(LoadNightclubLevels(world, 6));
    // Must stop the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(LoadNightclubLevels(world, 8));
    EXPECT_EQ(LoadNightclubLevels(world, 8)->capacityLevel, 10);
    EXPECT_EQ(LoadNightclubLevels(world, 8)->speedLevel, 1);
    EXPECT_EQ(LoadNightclubLevels(world, 26)->speedLevel, 3);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "yeZongHui: entry \"junk\""));
}

class NightclubPanelTest : public NightclubTest {
protected:
    void SetUp() override {
        NightclubTest::SetUp();
        engine::GameObject* object = world.CreateObject("YeZongHuiPanel");
        panel = object->AddComponent<NightclubPanel>();
        panel->capacityTrans = MakeRow(*object, "Capacity");
        panel->earning_Speed = MakeRow(*object, "Speed");
        engine::GameObject& close = Child(*object, "Close");
        panel->closeBtn = close.AddComponent<engine::Button>();
        object->SetActive(false);
        // Linked by hand, as this club was made before the panel existed.
        nightclub->clubPanel = panel;
    }

    // The child names must match the paths that the tests and the panel's rows use, such as
    // "BuyBtn/Text".
    engine::GameObject* MakeRow(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& row = Child(parent, name);
        Child(row, "Lv").AddComponent<engine::Text>();
        Child(row, "LvFile").AddComponent<engine::Image>();
        engine::GameObject& buy = Child(row, "BuyBtn");
        buy.AddComponent<engine::Button>();
        Child(buy, "Text").AddComponent<engine::Text>();
        return &row;
    }

    static std::string TextAt(engine::GameObject& row, std::string_view path) {
        return row.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
    }
    static engine::Button& BuyButton(engine::GameObject& row) {
        return *row.transform().Find("BuyBtn")->gameObject().GetComponent<engine::Button>();
    }

    NightclubPanel* panel = nullptr;
};

TEST_F(NightclubPanelTest, ALevelBoughtRaisesTheNightclubAndTheRowShowsTheNextPrice) {
    // 999 coins cover the first price of 500 and leave 499, which falls short of the next price of
    // 1000.
    manager->State().ChangeCoins(899);  // 999 in all
    club->SendMessage("YeZongHuiUpload", club);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_TRUE(manager->holds.Any());
    engine::GameObject& row = *panel->capacityTrans;
    EXPECT_EQ(TextAt(row, "Lv"), "Level 1");
    EXPECT_EQ(TextAt(row, "BuyBtn/Text"), "500");
    ASSERT_TRUE(BuyButton(row).Click());
    EXPECT_EQ(manager->State().Coins(), 499);
    EXPECT_EQ(nightclub->getMoneyLv, 2);
    EXPECT_EQ(TextAt(row, "Lv"), "Level 2");
    EXPECT_EQ(TextAt(row, "BuyBtn/Text"), "1000");
    // The refused click must also leave the coins alone, which the next check confirms.
    EXPECT_FALSE(BuyButton(row).Click()) << "1000 cannot be paid";
    EXPECT_EQ(manager->State().Coins(), 499);
}

TEST_F(NightclubPanelTest, ARowAtLevelTenShowsMaxAndItsButtonIsOff) {
    // Set before the panel opens, so that the row is filled from level ten.
    nightclub->getSpeedLv = 10;
    club->SendMessage("YeZongHuiUpload");
    engine::GameObject& row = *panel->earning_Speed;
    EXPECT_EQ(TextAt(row, "Lv"), "Level 10");
    EXPECT_EQ(TextAt(row, "BuyBtn/Text"), "MAX");
    EXPECT_FLOAT_EQ(
        row.transform().Find("LvFile")->gameObject().GetComponent<engine::Image>()->fillAmount(),
        1);
    EXPECT_FALSE(BuyButton(row).interactable());
}

TEST_F(NightclubPanelTest, ANightclubFindsItsPanelUnderTheHudsMainPanel) {
    engine::GameObject* hudObject = world.CreateObject("MainUI");
    // The HUD is registered and the panel hung under it before the new club is made, so the club's
    // own search can find both. The link made in SetUp belongs to the earlier club and proves
    // nothing here.
    GameService<UIManager>(world)->AddPanel(SceneType::GAME, PanelType::MAIN,
                                            hudObject->transform());
    panel->transform().SetParent(&hudObject->transform());
    MakeClub();
    world.Step(0.02f);
    EXPECT_EQ(nightclub->mainUI.get(), hudObject);
    EXPECT_EQ(nightclub->clubPanel.get(), panel);
}

TEST_F(NightclubPanelTest, ClosingSlidesThePanelAwayAndEndsThePause) {
    club->SendMessage("YeZongHuiUpload");
    world.Step(0.02f);
    panel->closeBtn->Click();
    // The panel is still active 0.2 seconds after the click and gone by 0.3, so it is hidden after
    // the slide and not at the click.
    Run(0.2f);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    Run(0.1f);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_FALSE(manager->holds.Any());
}

}  // namespace
