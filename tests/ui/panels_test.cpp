// The level-up, double-coin and settings panels: rewards, the double windows, the pause they
// hold and the saved sound choice.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/audio/audio_system.h"
#include "game/other_hold.h"
#include "player/money.h"
#include "ui/hud_fixture.h"
#include "ui/sound_setting.h"

namespace {

// Opens each panel, presses its buttons and checks what it pays, whether it closes and which holds
// remain on the game. Pickups are counted as the active children of the SceneItemManager, while
// doubling shows in the state's coin factor. The rewarded video is played by hand: a press on the
// double button leaves a reward pending on the manager, and the test then answers with
// RewardedVideoWatched, or drops the reward with ClearPendingReward. OpenLevelUp must come before
// any press on the level-up panel.
class PanelsTest : public HudFixture {
protected:
    // Sets the level directly and calls the HUD's level-up itself, so a test can pick any level
    // without earning the experience for it. The frame at the end lets the panel settle before its
    // buttons are pressed.
    void OpenLevelUp(int newLevel) {
        SetProgress([&](Progress& p) { p.attributes.lv = newLevel; });
        world.Step(0.02f);
        hud->PlayerLvUp();
        world.Step(0.02f);
    }
    // The pickups out of the pool.
    std::vector<engine::GameObject*> ActiveCoins() {
        // The pool's idle pickups are inactive children of the same object, so the active flag
        // tells the thrown ones apart. The list is a copy and does not follow later changes.
        std::vector<engine::GameObject*> coins;
        for (engine::Transform* t : GameService<SceneItemManager>(world)->transform().Children())
            if (t->gameObject().ActiveSelf()) coins.push_back(&t->gameObject());
        return coins;
    }
    // The coins' worth each pickup of the shower pays, in the order they were thrown.
    std::vector<int> Shares() {
        std::vector<int> shares;
        for (engine::GameObject* coin : ActiveCoins())
            shares.push_back(coin->GetComponent<Money>()->shares);
        return shares;
    }
    engine::AudioMixer& Mixer() { return world.Service<engine::AudioSystem>().mixer(); }
};

TEST_F(PanelsTest, OkPaysLevelPlusFourPickupsAroundThePlayer) {
    // Away from the origin, so pickups scattered around the world's centre instead of the player
    // would fail the distance checks.
    player->transform().SetPosition({10, 0, 5});
    OpenLevelUp(2);
    EXPECT_TRUE(manager->holds.Any());
    EXPECT_EQ(Text(&lvUp->getCoinBtn->gameObject(), "Text")->text(), "Got It");
    lvUp->getCoinBtn->Click();
    std::vector<engine::GameObject*> coins = ActiveCoins();
    // Level 2 plus 4 gives 6. The assertion stops the test on a wrong count, as the loop would
    // check nothing on an empty list.
    ASSERT_EQ(coins.size(), 6u);
    for (engine::GameObject* coin : coins) {
        engine::Vector3 d = coin->transform().Position() - engine::Vector3{10, 0, 5};
        EXPECT_LE(std::fabs(d.x), 2.0f);
        EXPECT_LE(std::fabs(d.z), 2.0f);
        EXPECT_GE(d.y, 0.5f);
        EXPECT_LE(d.y, 2.0f);
    }
    EXPECT_FALSE(manager->holds.Any());
    EXPECT_FALSE(lvUp->gameObject().ActiveSelf());
    EXPECT_EQ(manager->State().CoinFactor(), 1);
}

TEST_F(PanelsTest, AHighLevelsShowerIsAHundredPickupsSharingItsCoins) {
    struct Case {
        int level;
        std::size_t pickups;
        long long coins;  // the shares of all the pickups
        int most;         // the largest share
    };
    // A level pays level + 4 coins in at most 100 pickups, spread as evenly as whole coins allow.
    // Level 97 gives 101 coins, so one pickup is worth 2. Level 1000 gives 1004, so the shares are
    // 10 or 11. The last case is the largest int, where adding 4 no longer fits an int: 2147483651
    // over 100 pickups is 21474836 each with 51 left over, so the largest share is one more.
    const Case cases[] = {
        {96, 100, 100, 1},  // the largest shower of one coin each
        {97, 100, 101, 2},
        {1000, 100, 1004, 11},
        {2147483647, 100, 2147483651LL, 21474837},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        OpenLevelUp(c.level);
        lvUp->getCoinBtn->Click();
        const std::vector<int> shares = Shares();
        EXPECT_EQ(shares.size(), c.pickups);
        // Wider than int, because the shares of the last case add up to more than an int holds.
        long long total = 0;
        for (int share : shares)
            total += share;
        EXPECT_EQ(total, c.coins);
        EXPECT_EQ(*std::max_element(shares.begin(), shares.end()), c.most);
        // Clears the shower so the next level counts only its own pickups. The loop runs over a
        // copied list, so removing pickups does not disturb it.
        for (engine::GameObject* coin : ActiveCoins())
            coin->GetComponent<Money>()->Destroy();
    }
}

TEST_F(PanelsTest, CloseGivesNoReward) {
    OpenLevelUp(3);
    lvUp->closeBtn->Click();
    EXPECT_TRUE(ActiveCoins().empty());
    EXPECT_FALSE(manager->holds.Any());
}

// x2 Coins is a rewarded video: the panel waits under it, pays nothing for a failed one (Got It
// still pays the plain shower) and asks once however often it is pressed.
TEST_F(PanelsTest, DoubleRewardWaitsForAWatchedVideo) {
    OpenLevelUp(2);
    lvUp->doubleCoinBtn->Click();
    lvUp->doubleCoinBtn->Click();
    EXPECT_TRUE(manager->HasPendingReward());
    EXPECT_TRUE(ActiveCoins().empty());
    EXPECT_TRUE(lvUp->gameObject().ActiveSelf());
    manager->ClearPendingReward();  // the video failed
    // With the reward cleared, a video reported as watched has nothing to pay. The panel is still
    // open, which is why Got It can be pressed below.
    manager->RewardedVideoWatched();
    EXPECT_TRUE(ActiveCoins().empty());
    EXPECT_EQ(manager->State().CoinFactor(), 1);
    lvUp->getCoinBtn->Click();
    EXPECT_EQ(ActiveCoins().size(), 6u);
    EXPECT_EQ(manager->State().CoinFactor(), 1);
}

// The doubled window outlasts every pickup of the reward, collected early or late.
TEST_F(PanelsTest, DoubleRewardDoublesEveryPickup) {
    OpenLevelUp(2);
    lvUp->doubleCoinBtn->Click();
    manager->RewardedVideoWatched();
    EXPECT_FALSE(lvUp->gameObject().ActiveSelf());
    // Still six pickups: the doubling lies in the coin factor and not in the number thrown.
    EXPECT_EQ(ActiveCoins().size(), 6u);
    EXPECT_EQ(manager->State().CoinFactor(), 2);
    // The window is open at 10.8 s and closed at 12.3 s, so its end lies between the two.
    Run(10.8f);
    EXPECT_EQ(manager->State().CoinFactor(), 2);
    Run(1.5f);
    EXPECT_EQ(manager->State().CoinFactor(), 1);
}

TEST_F(PanelsTest, DoubleCoinsPanelGivesFiveMinutesAndShowsTheTimeLeft) {
    world.Step(0.02f);
    hud->doubleMoneyBtn->Click();
    world.Step(0.02f);
    EXPECT_TRUE(manager->holds.Any());
    EXPECT_EQ(Text(&doubleMoney->gameObject(), "Text")->text(), "Double coins for 5 minutes!");
    doubleMoney->doubleCoinBtn->Click();
    EXPECT_TRUE(doubleMoney->gameObject().ActiveSelf()) << "it waits for the video";
    EXPECT_EQ(manager->State().CoinFactor(), 1);
    manager->RewardedVideoWatched();
    EXPECT_FALSE(doubleMoney->gameObject().ActiveSelf());
    EXPECT_FALSE(manager->holds.Any());
    EXPECT_EQ(manager->State().CoinFactor(), 2);
    Run(61);
    // Five minutes are 300 s; after 61 s there are 239 left, which is 3:59.
    EXPECT_EQ(hud->doubleTimeText->text(), "3:59");
    // Now 301 s in all, just past the end, so the factor is back to 1 and the countdown is hidden.
    Run(240);
    EXPECT_EQ(manager->State().CoinFactor(), 1);
    EXPECT_FALSE(hud->doubleTimeText->gameObject().ActiveSelf());
}

TEST_F(PanelsTest, DoubleCoinsCloseOnlyHidesAndALateAnswerPaysNothing) {
    world.Step(0.02f);
    hud->doubleMoneyBtn->Click();
    world.Step(0.02f);
    doubleMoney->doubleCoinBtn->Click();
    doubleMoney->closeBtn->Click();
    EXPECT_FALSE(doubleMoney->gameObject().ActiveSelf());
    // The answer arrives after the panel was closed with its video still pending, and the factor
    // must stay at 1.
    manager->RewardedVideoWatched();
    EXPECT_EQ(manager->State().CoinFactor(), 1);
}

TEST_F(PanelsTest, ChineseTexts) {
    Vars().isChinese = true;
    OpenLevelUp(2);
    EXPECT_EQ(Text(&lvUp->getCoinBtn->gameObject(), "Text")->text(), "确定");
    // The level-up panel has to release its hold first, because the HUD's buttons do nothing while
    // the game is paused.
    lvUp->closeBtn->Click();
    hud->doubleMoneyBtn->Click();
    world.Step(0.02f);
    EXPECT_EQ(Text(&doubleMoney->gameObject(), "Text")->text(), "写奖励翻倍！");
}

TEST_F(PanelsTest, SoundToggleMutesEverythingAndIsSaved) {
    world.Step(0.02f);
    hud->setButton->Click();
    world.Step(0.02f);
    engine::Transform& toggle = settings->audioBtn->transform();
    EXPECT_TRUE(toggle.GetChild(1)->gameObject().ActiveSelf());
    settings->audioBtn->Click();
    // One press must reach four places: the panel's flag, the two pictures, the mixer and the
    // saved setting.
    EXPECT_FALSE(settings->audioIsOn);
    EXPECT_TRUE(toggle.GetChild(0)->gameObject().ActiveSelf());
    EXPECT_FALSE(toggle.GetChild(1)->gameObject().ActiveSelf());
    EXPECT_TRUE(Mixer().Muted());
    EXPECT_FALSE(SoundSetting::IsOn(world));
    settings->closeBtn->Click();
    EXPECT_FALSE(manager->holds.Any());

    // The next start reads the choice back.
    Mixer().SetMuted(false);
    SoundSetting::Apply(world);
    EXPECT_TRUE(Mixer().Muted());
    hud->setButton->Click();
    settings->audioBtn->Click();
    EXPECT_TRUE(settings->audioIsOn);
    EXPECT_FALSE(Mixer().Muted());
}

TEST_F(PanelsTest, ClosingTheSettingsEndsOnlyItsOwnHold) {
    world.Step(0.02f);
    hud->setButton->Click();
    world.Step(0.02f);
    // Taken while the settings are open, so two owners hold the game at once. Closing may end only
    // the panel's hold; clearing them all would resume the game under the other owner.
    OtherHold other(*manager);
    settings->closeBtn->Click();
    EXPECT_EQ(manager->holds.Names(), std::vector<std::string>{"another owner"});
    other.Release();
    EXPECT_FALSE(manager->holds.Any());
}

}  // namespace
