// Sign prices across a restart: unpaid remainders come back, restored signs without a saved
// remainder get the plan's price for their cell, and damaged saved entries cost nothing else.
#include <gtest/gtest.h>

#include "world/find_sign.h"
#include "world/sign_prices.h"
#include "world/world_fixture.h"

namespace {

using world_test::WorldFixture;

class SignPricesTest : public WorldFixture {
protected:
    void Buy(int islandID, const char* side) {
        engine::GameObject& sign = Sign(islandID, side);
        sign.SetActive(false);
        Ctrl(islandID).PlaceNeighbour(sign);
        Run(0.4f);
    }
    // Six tiles: the stage-5 signs Left of (0, 0, -20) and Up of (0, 0, 0) are still offered.
    void BuildSixTiles() {
        Load();
        Buy(1, "Down");
        Buy(1, "Right");
        Buy(3, "Down");
        Buy(4, "Right");
        Buy(4, "Down");
    }
};

TEST_F(SignPricesTest, AnUnpaidRemainderSurvivesARestart) {
    GameManager& gm = Load();
    Buy(1, "Down");
    gm.State().ChangeCoins(40 - gm.State().Coins());
    Pay(1, "Right", 30);
    ASSERT_EQ(PriceText(Sign(1, "Right")), "260");
    EXPECT_EQ(engine::Prefs::GetString(kSignPricesKey), "0_0_0|Right|260/");

    GameManager& again = Restart();
    EXPECT_EQ(again.State().Coins(), 0);
    EXPECT_EQ(TileCount(), 2);
    EXPECT_EQ(PriceText(Sign(1, "Right")), "260");
    again.State().ChangeCoins(1000);
    Pay(1, "Right");
    EXPECT_EQ(again.State().Coins(), 740);
}

TEST_F(SignPricesTest, RestoredSignsWithoutASavedRemainderGetTheirPlanPrice) {
    BuildSixTiles();
    engine::Prefs::DeleteKey(kSignPricesKey);
    Restart();
    ASSERT_EQ(TileCount(), 6);
    EXPECT_EQ(PriceText(Sign(2, "Left")), "700");
    EXPECT_EQ(PriceText(Sign(1, "Up")), "1000");
    // A restart at six tiles offers nothing new.
    int shown = 0;
    for (int id = 1; id <= 6; ++id) {
        for (const char* side : {"Left", "Right", "Up", "Down"})
            shown += Sign(id, side).ActiveSelf();
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(SignPricesTest, DamagedSavedEntriesAreSkippedAndTheOthersStillApply) {
    BuildSixTiles();
    engine::Prefs::SetString(kSignPricesKey,
                             "0_0_-20|Left|650/0_0_0|Up|x/junk/0_0_0|Sideways|5/-0_0_0.0|Up|0/" +
                                 std::string(5000, '\x07') + "/");
    Restart();
    EXPECT_EQ(PriceText(Sign(2, "Left")), "650");
    EXPECT_EQ(PriceText(Sign(1, "Up")), "1000");
    // One short line for all of them, whatever they hold.
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.text.find("signPrices") == std::string::npos) continue;
        ++warnings;
        EXPECT_NE(line.text.find("5 entries are damaged"), std::string::npos) << line.text;
        EXPECT_LT(line.text.size(), 400u);
    }
    EXPECT_EQ(warnings, 1);
    // What the signs show now is what is saved.
    EXPECT_EQ(engine::Prefs::GetString(kSignPricesKey), "0_0_0|Up|1000/0_0_-20|Left|650/");
}

TEST_F(SignPricesTest, SignsAreFoundByTheirTilesPositionWhateverTheTileIsCalled) {
    BuildSixTiles();
    Restart();
    EXPECT_EQ(FindSign(world, {0, 0, -20}, "Left"), &Sign(2, "Left"));
    EXPECT_NE(Tile(2).Name(), "Islands_2");
    EXPECT_EQ(FindSign(world, {0, 0, -20}, "Sideways"), nullptr);
    EXPECT_EQ(FindSign(world, {60, 0, 0}, "Left"), nullptr);
}

}  // namespace
