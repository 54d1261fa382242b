// The player's progress on its own, without a scene: what a refused operation leaves (nothing
// changed, nothing announced) and what a bought level's one save holds.
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_events.h"

namespace {

// Runs the game state with no scene around it: the fixture links it to an event hub and a save
// callback, and notes what it announces and what it saves in two lists of text. A test calls a few
// operations, then compares the lists and the state itself. Listening starts only after the new
// game has begun, so the list of announcements holds nothing from the setup.
class GameStateTest : public ::testing::Test {
protected:
    GameStateTest() {
        start.playerBag.crowbar = true;
        start.playerBag.crowbarLV = 3;
        // Each save is noted with the coins and crowbar level of that moment, so a save made
        // halfway through a purchase would be seen.
        state.Link(&events, [this] {
            saves.push_back(std::to_string(state.Coins()) + " coins, crowbar level " +
                            std::to_string(state.LevelOf(Tool::Crowbar)));
        });
        state.StartNewGame(start);
        Hear("coins", state.coinsChanged);
        Hear("diamonds", state.diamondsChanged);
        Hear("furniture", state.furnitureChanged);
        Hear("experience", state.experienceChanged);
        Hear("gained", events.coinsGained);
        Hear("diamonds gained", events.diamondsGained);
    }

    template <class Signal>
    void Hear(const std::string& label, Signal& signal) {
        listening.push_back(signal.Connect(
            [this, label](auto value) { heard.push_back(label + " " + std::to_string(value)); }));
    }

    GameConfig start;
    // The state is linked to its address; declared first, it is destroyed after the state.
    GameEvents events;
    GameState state;
    std::vector<std::string> heard;
    std::vector<std::string> saves;
    std::vector<Connection> listening;
};

TEST_F(GameStateTest, ARefusedChangeAnnouncesNothingAndChangesNothing) {
    const struct {
        const char* what;
        std::function<bool(GameState&)> refused;
    } cases[] = {
        {"a spend over the balance", [](GameState& s) { return s.ChangeCoins(-101); }},
        {"diamonds over the balance", [](GameState& s) { return s.ChangeDiamonds(-101); }},
        {"a level dearer than the coins",
         [](GameState& s) { return s.BuyLevel(Tool::Crowbar, 101); }},
        {"furniture when none is carried", [](GameState& s) { return s.TakeFurniture(); }},
    };
    // Each amount is one more than the 100 held. The cases share one state, so a change that slips
    // through would also show in the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        EXPECT_FALSE(c.refused(state));
        EXPECT_EQ(heard, std::vector<std::string>{});
        EXPECT_EQ(state.Coins(), 100);
        EXPECT_EQ(state.Diamonds(), 100);
        EXPECT_EQ(state.LevelOf(Tool::Crowbar), 3);
        EXPECT_EQ(state.FurnitureCount(), 0);
        EXPECT_EQ(state.Ledger().Spent(), 0);
    }
}

TEST_F(GameStateTest, ABoughtLevelIsSavedWithItsPaymentAndAnnouncedAsTheNewBalance) {
    EXPECT_TRUE(state.BuyLevel(Tool::Crowbar, 60));
    // Payment and level share one save; saving between the two would add an entry such as "40
    // coins, crowbar level 3".
    EXPECT_EQ(saves, std::vector<std::string>{"40 coins, crowbar level 4"});
    EXPECT_EQ(heard, std::vector<std::string>{"coins 40"});
    // One coin short: 41 asked, 40 left.
    EXPECT_FALSE(state.BuyLevel(Tool::Crowbar, 41));
    EXPECT_EQ(saves.back(), "40 coins, crowbar level 4") << "the unpaid level is taken back";
    EXPECT_EQ(state.LevelOf(Tool::Crowbar), 4);
}

TEST_F(GameStateTest, AGainIsHeardBeforeTheNewBalanceThenTheExperience) {
    state.ChangeCoins(20, CoinSource::Trunks);
    state.AddFurniture();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"gained 20", "coins 120", "experience 1", "furniture 1"}));
    EXPECT_EQ(state.Ledger().Earned(CoinSource::Trunks), 20);
}

TEST_F(GameStateTest, ANewGameStartsFromTheAuthoredValuesWithEmptyBooksAndNoWindow) {
    state.ChangeCoins(500, CoinSource::Sales);
    state.OpenDoubleWindow(30);
    // Changed after the fixture's own new game, so level 4 can only come from reading the config
    // again.
    start.playerAttributes.lv = 4;
    state.StartNewGame(start);
    EXPECT_EQ(state.Coins(), Progress::kStartingCoins);
    EXPECT_EQ(state.Level(), 4);
    EXPECT_TRUE(state.Owns(Tool::Crowbar));
    EXPECT_EQ(state.Ledger().EarnedTotal(), 0);
    EXPECT_EQ(state.CoinFactor(), 1);
    EXPECT_EQ(state.DoubleSecondsLeft(0), 0);
}

}  // namespace
