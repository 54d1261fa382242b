// The game manager: the creation step, the currency rules (refusal, the experience step, the
// order of events, the save after each change), double-coin windows and the Space-key aid.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "core/core_fixture.h"
#include "core/game_services.h"
#include "core/record_text.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "game/game_scene.h"
#include "game/progress_edit.h"

namespace {

// Drives a real game manager in the small test scene and checks it from the outside, by what it
// announces and what it writes to the stored record. A test first prepares whatever creation
// consumes (config, stored record, map bookkeeping), then calls Load, then attaches listeners and
// changes the progress. The listeners append to one shared list, so its order is the order of the
// broadcasts. They read the balance through the pointer that Load sets, so Load must come before
// the first broadcast they hear.
class GameManagerTest : public CoreFixture {
protected:
    GameManager& Load() {
        manager = test_scene::Load(world);
        return *manager;
    }
    // Field `index` of the stored progress record.
    std::string Stored(std::size_t index) {
        // The record is one string of fields joined by underscores: 0 is coins, 1 diamonds, 2
        // experience, 3 level. An index past the last field makes at() throw, which fails the
        // test.
        std::string record = engine::Prefs::GetString("archiveSign");
        return std::string(SplitText(record, '_').at(index));
    }
    // Records each broadcast of `signal` as "<label> <value> coins <balance then>".
    void Listen(const std::string& label, Signal<int>& signal) {
        // The balance is read when the signal fires, not when the listener is attached, so an
        // entry shows whether the broadcast came before or after the change.
        connections.push_back(signal.Connect([this, label](int v) {
            events.push_back(label + " " + std::to_string(v) + " coins " +
                             std::to_string(manager->State().Coins()));
        }));
    }

    GameManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<Connection> connections;
};

TEST_F(GameManagerTest, CreationClearsTheMapBookkeepingListensAndReadsTheArchive) {
    // These must be set before Load, since creation clears the map bookkeeping and reads the
    // record. The values are non-zero so that the clearing shows.
    Vars().gameMapEditor.mapPos.Add({20, 0, 0}, {});
    Vars().gameMapEditor.mapWidth = {-40, 40};
    Vars().gameMapEditor.mapHeight = {-60, 60};
    engine::Prefs::SetString("archiveSign", "250_100_3_1_True_False_True_1_0_2_0_1");
    GameManager& gm = Load();
    EXPECT_EQ(gm.vars, &Vars());
    EXPECT_EQ(Vars().gameMapEditor.mapPos.Count(), 0u);
    EXPECT_EQ(Vars().gameMapEditor.mapWidth, engine::Vector2(0, 0));
    EXPECT_EQ(Vars().gameMapEditor.mapHeight, engine::Vector2(0, 0));
    EXPECT_EQ(gm.State().Coins(), 250);
    Events().coinChangeAsked.Broadcast(-50);
    EXPECT_EQ(gm.State().Coins(), 200);
}

TEST_F(GameManagerTest, CoinChangesFollowTheRefusalAndExperienceRules) {
    struct Case {
        int balance, change;
        bool applied;
        int after;
        bool moneyAdd;
        int expGain;
    };
    // A spend may reach zero but not pass it: 50 - 60 is refused, 50 - 50 leaves 0. Experience
    // starts at a gain of 10, and 1000 still gives one step, not one per ten coins. A change of 0
    // is applied but not announced, and 100 + INT_MAX stops at INT_MAX instead of overflowing.
    const Case cases[] = {
        {50, -60, false, 50, false, 0},   {50, -50, true, 0, false, 0},
        {100, 9, true, 109, true, 0},     {100, 10, true, 110, true, 1},
        {100, 1000, true, 1100, true, 1}, {100, 0, true, 100, false, 0},
        {100, -25, true, 75, false, 0},   {100, INT_MAX, true, INT_MAX, true, 1},
    };
    GameManager& gm = Load();
    Listen("MoneyAdd", Events().coinsGained);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.change));
        // Brings the balance to the case's start through the same call, which can itself announce
        // a gain and add experience, as when the third case needs 0 + 100. So the events are
        // cleared and the experience read only afterwards.
        gm.State().ChangeCoins(c.balance - gm.State().Coins());
        events.clear();
        const int exp = gm.State().Experience();
        EXPECT_EQ(gm.State().ChangeCoins(c.change), c.applied);
        EXPECT_EQ(gm.State().Coins(), c.after);
        EXPECT_EQ(events.size(), c.moneyAdd ? 1u : 0u);
        EXPECT_EQ(gm.State().Experience(), exp + c.expGain);
        // The store holds the values after the change, experience included.
        EXPECT_EQ(Stored(0), std::to_string(c.after));
        EXPECT_EQ(Stored(2), std::to_string(exp + c.expGain));
    }
}

TEST_F(GameManagerTest, TheLedgerBooksWhatWasAppliedUnderWhoPaidIt) {
    GameManager& gm = Load();  // 100 coins
    gm.State().ChangeCoins(40, CoinSource::Trunks);
    gm.State().ChangeCoins(15, CoinSource::Trunks);
    gm.State().ChangeCoins(25, CoinSource::LevelUps);
    gm.State().ChangeCoins(7);     // nobody named: booked apart
    gm.State().ChangeCoins(-500);  // refused: not spent
    gm.State().ChangeCoins(-60);
    EXPECT_FALSE(gm.State().ChangeCoins(-1000));
    const CoinLedger& books = gm.State().Ledger();
    EXPECT_EQ(books.Earned(CoinSource::Trunks), 55);
    EXPECT_EQ(books.Earned(CoinSource::LevelUps), 25);
    EXPECT_EQ(books.Earned(CoinSource::Other), 7);
    EXPECT_EQ(books.Earned(CoinSource::Houses), 0);
    EXPECT_EQ(books.Spent(), 60);
    // 100 + 87 earned - 60 spent = 127; the two refused spends leave no trace.
    EXPECT_EQ(100 + books.EarnedTotal() - books.Spent(), gm.State().Coins());
    // A gain that meets the largest balance books only the coins it added.
    gm.State().ChangeCoins(INT_MAX, CoinSource::Sales);
    EXPECT_EQ(books.Earned(CoinSource::Sales), std::int64_t{INT_MAX} - 127);
}

TEST_F(GameManagerTest, AGainAnnouncesItselfBeforeTheBalanceChangesThenTheExperience) {
    GameManager& gm = Load();
    Listen("MoneyAdd", Events().coinsGained);
    Listen("EXPAdd", gm.State().experienceChanged);
    gm.State().ChangeCoins(10);
    gm.State().ChangeCoins(30);
    // MoneyAdd carries the amount gained and still sees the old balance (100, then 110). EXPAdd
    // carries the new total, 1 then 2, and sees the new balance (110, then 140).
    EXPECT_EQ(events, (std::vector<std::string>{"MoneyAdd 10 coins 100", "EXPAdd 1 coins 110",
                                                "MoneyAdd 30 coins 110", "EXPAdd 2 coins 140"}));
}

// The level-up rule lives with the game's state: a scene without a HUD still levels up, saves
// the level and announces it after the experience.
TEST_F(GameManagerTest, ExperienceRaisesTheLevelWithoutAHudAndSavesIt) {
    GameManager& gm = Load();
    // Done before listening, because restoring progress announces it too and would add entries to
    // the list. With 20 points held, a single step is enough to leave level 1.
    EditProgress(gm.State(), [](Progress& p) { p.attributes.exp = 20; });
    Listen("EXPAdd", gm.State().experienceChanged);
    Listen("LevelUp", gm.State().levelRaised);
    gm.State().ChangeCoins(10);
    EXPECT_EQ(gm.State().Level(), 2);
    EXPECT_EQ(gm.State().Experience(), 0);
    EXPECT_EQ(Stored(2), "0");
    EXPECT_EQ(Stored(3), "2");
    // The experience is announced as 0, its value after the level-up, not as 21.
    EXPECT_EQ(events, (std::vector<std::string>{"EXPAdd 0 coins 110", "LevelUp 2 coins 110"}));
    for (int step = 0; step < 31; ++step)
        gm.State().GainExperience(1);
    EXPECT_EQ(gm.State().Level(), 2) << "level 2 rises at 32";
    gm.State().GainExperience(1);
    EXPECT_EQ(gm.State().Level(), 3);
}

TEST_F(GameManagerTest, DiamondsFollowTheRefusalRuleWithoutExperience) {
    GameManager& gm = Load();
    Listen("DiamondAdd", Events().diamondsGained);
    // From 100 diamonds, 101 is refused; then 100 + 5 - 105 reaches exactly 0, which is allowed.
    EXPECT_FALSE(gm.State().ChangeDiamonds(-101));
    EXPECT_TRUE(gm.State().ChangeDiamonds(5));
    EXPECT_TRUE(gm.State().ChangeDiamonds(-105));
    EXPECT_EQ(gm.State().Diamonds(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"DiamondAdd 5 coins 100"}));
    EXPECT_EQ(gm.State().Experience(), 0);
    EXPECT_EQ(Stored(1), "0");
}

TEST_F(GameManagerTest, DisablingStopsListeningAndSaves) {
    GameManager& gm = Load();
    gm.State().ChangeCoins(20);
    // Drops the record saved by the coin change, so the 120 read at the end can only come from the
    // save made on disabling.
    engine::Prefs::DeleteKey("archiveSign");
    gm.gameObject().SetActive(false);
    EXPECT_EQ(Events().coinChangeAsked.ListenerCount(), 0u);
    EXPECT_EQ(Stored(0), "120");
}

TEST_F(GameManagerTest, DoubleCoinWindowsOverlapUntilTheLastEnds) {
    GameManager& gm = Load();
    auto runFor = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f)
            world.Step(0.25f);
    };
    gm.DoubleMoneyGet(0);
    EXPECT_EQ(gm.State().CoinFactor(), 1);

    gm.StartCoroutine(gm.DoubleTime(300));
    runFor(10);
    gm.DoubleMoneyGet(1);
    EXPECT_EQ(gm.State().CoinFactor(), 2);
    runFor(2);
    EXPECT_EQ(gm.State().CoinFactor(), 2);  // the 300-second window still runs
    // 10 + 2 + 287 = 299 seconds, just inside the 300; the 2 seconds after it pass the end.
    runFor(287);
    EXPECT_EQ(gm.State().CoinFactor(), 2);
    runFor(2);
    EXPECT_EQ(gm.State().CoinFactor(), 1);
}

TEST_F(GameManagerTest, CallBackTimeRunsTheActionOnceAfterItsWait) {
    GameManager& gm = Load();
    int calls = 0;
    gm.StartCoroutine(gm.CallBackTime(0.5f, CallBack<>([&] { ++calls; })));
    world.Step(0.25f);
    EXPECT_EQ(calls, 0);
    // Runs on to 1.25 seconds, well past the 0.5 wait, so that a second call would show.
    for (int i = 0; i < 4; ++i)
        world.Step(0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameManagerTest, TheFirstFrameStartsTheBackgroundTrack) {
    authored.audioInfo = {
        {AudioSpace::SoundType::BG, std::make_shared<engine::AudioClip>(
                                        engine::AudioClip{"bg", std::vector<float>(100, 0.1f)})}};
    ReloadConfig();
    Load();
    world.Step(0.02f);
    auto* bg = GameService<AudioManager>(world)
                   ->transform()
                   .Find("BgSource")
                   ->gameObject()
                   .GetComponent<engine::AudioSource>();
    EXPECT_EQ(bg->clip()->name, "bg");
    EXPECT_TRUE(bg->isPlaying());
}

TEST_F(GameManagerTest, SpaceLogsEveryPlacedTileWithItsPositionAtDebugLevel) {
    engine::Log::SetVerbose(true);
    Load();
    engine::GameObject* tile = engine::GameObject::Find("Islands_1");
    // Added after Load, because creation empties this map. Both positions hold the same tile, so
    // the two logged positions have to come from the map entries, not from the tile itself.
    Vars().gameMapEditor.mapPos.Add({0, 0, 0}, tile);
    Vars().gameMapEditor.mapPos.Add({-20, 0, 0.5f}, tile);
    world.Service<engine::InputSystem>().state().FeedKey(engine::KeyCode::Space, true);
    world.Step(0.02f);
    engine::Log::SetVerbose(false);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Debug, "Islands_1    (0, 0, 0)"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Debug, "Islands_1    (-20, 0, 0.5)"));
}

}  // namespace
