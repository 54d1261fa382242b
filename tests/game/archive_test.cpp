// The save archive: first start, round trips of the progress record (twelve-field records
// included), letter case of booleans, damaged records that keep what parses and the damaged
// text, and the layout record read back into tiles.
#include <gtest/gtest.h>

#include <string>

#include "core/core_fixture.h"
#include "game/game_scene.h"

namespace {

using engine::Prefs;

// A stored progress record and the record the game writes back after reading it.
struct Case {
    const char* stored;
    const char* readBack;
};

class ArchiveTest : public CoreFixture {
protected:
    GameManager& Load() { return *test_scene::Load(world); }
    // The whole progress as a record, whatever is stored.
    std::string SavedRecord(GameManager& gm) {
        gm.SetArchive();
        return Prefs::GetString("archiveSign");
    }
    int Tiles() { return test_scene::MapRoot().ChildCount() - 1; }
    // A new process: an empty world, the asset's authored values, and a store holding `archive`
    // (and `layout` when given).
    GameManager& Restart(const std::string& archive, const char* layout = nullptr) {
        world.Shutdown();
        Prefs::Close();
        Prefs::Open(saveDir);
        Prefs::SetString("archiveSign", archive);
        if (layout) Prefs::SetString("mapInfo", layout);
        ReloadConfig();
        engine::Log::Clear();
        return Load();
    }
};

TEST_F(ArchiveTest, AFirstStartKeepsTheAuthoredValuesAndTheFirstChangeWritesBothKeys) {
    authored.playerBag.crowbar = true;
    ReloadConfig();
    GameManager& gm = Load();
    EXPECT_EQ(SavedRecord(gm), "100_100_0_1_False_False_True_1_1_1_0_0_False_False_1_1_0");
    Prefs::DeleteKey("archiveSign");
    Prefs::DeleteKey("mapInfo");
    gm.State().ChangeCoins(5);
    EXPECT_TRUE(Prefs::HasKey("archiveSign"));
    EXPECT_TRUE(Prefs::HasKey("mapInfo"));
    EXPECT_EQ(Tiles(), 1);
}

TEST_F(ArchiveTest, RecordsReadBackToTheSameValues) {
    const Case cases[] = {
        // Twelve fields: the car key, pistol and furniture count keep their authored values.
        {"250_100_3_1_True_False_True_1_0_2_0_1",
         "250_100_3_1_True_False_True_1_0_2_0_1_False_False_1_1_0"},
        {"0_7_0_12_False_True_False_10_9_8_7_6_True_True_4_5_3",
         "0_7_0_12_False_True_False_10_9_8_7_6_True_True_4_5_3"},
        {"2147483647_2147483647_2147483647_2147483647_True_True_True_0_0_0_0_0",
         "2147483647_2147483647_2147483647_2147483647_True_True_True_0_0_0_0_0_False_False_1_1_"
         "0"},
        {"1_2_3_4_true_TRUE_fAlSe_5_6_7_8_9_FALSE_true_1_2_3",
         "1_2_3_4_True_True_False_5_6_7_8_9_False_True_1_2_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameManager& gm = Restart(c.stored);
        EXPECT_EQ(SavedRecord(gm), c.readBack);
        EXPECT_FALSE(Prefs::HasKey("archiveSign.damaged"));
    }
}

TEST_F(ArchiveTest, ADamagedRecordAppliesWhatParsesKeepsTheTextAndStillLoadsTheLayout) {
    // Defaults: 100 coins, 100 diamonds, the authored records.
    const Case cases[] = {
        {"250_100_3_1_Tru_False_True_1_0_2_0_1",
         "250_100_3_1_False_False_True_1_0_2_0_1_False_False_1_1_0"},
        {"12x_50_3_1_True_False_True_1_0_2_0_1",
         "100_50_3_1_True_False_True_1_0_2_0_1_False_False_1_1_0"},
        {"250_99999999999_3_1_True_False_True_1_0_2_0_1_1_False_1_1_0",
         "250_100_3_1_True_False_True_1_0_2_0_1_False_False_1_1_0"},
        {"250_1.5_3_1_True_False_True_1_0_2_0_1",
         "250_100_3_1_True_False_True_1_0_2_0_1_False_False_1_1_0"},
        {"250_120", "250_120_0_1_False_False_False_1_1_1_0_0_False_False_1_1_0"},
        {"", "100_100_0_1_False_False_False_1_1_1_0_0_False_False_1_1_0"},
        {"250_100_3_1_True_False_True_1__2_0_1",
         "250_100_3_1_True_False_True_1_1_2_0_1_False_False_1_1_0"},
        // Numbers the game never writes: negative ones, a player level below 1.
        {"-5_7_0_12_False_True_False_10_9_8_7_6_True_True_4_5_3",
         "100_7_0_12_False_True_False_10_9_8_7_6_True_True_4_5_3"},
        {"250_100_3_0_True_False_True_1_0_2_-1_1",
         "250_100_3_1_True_False_True_1_0_2_0_1_False_False_1_1_0"},
        // A later version's record: what this version knows is used, the rest is kept aside.
        {"1_2_3_4_True_True_True_5_6_7_8_9_True_False_1_2_3_extra_more",
         "1_2_3_4_True_True_True_5_6_7_8_9_True_False_1_2_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameManager& gm =
            Restart(c.stored, "2|0_0_0|False|False|False|False/0|0_0_-20|False|False|False|True/");
        EXPECT_EQ(Prefs::GetString("archiveSign.damaged"), c.stored);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "archiveSign.damaged"));
        EXPECT_EQ(Tiles(), 2);
        EXPECT_EQ(SavedRecord(gm), c.readBack);
    }
}

TEST_F(ArchiveTest, EveryDifferentDamagedTextIsKeptUnderAKeyOfItsOwn) {
    for (const std::string& text : {std::string("bad_one"), std::string("bad_two"),
                                    std::string("bad_one"), std::string(5000, '\x01')}) {
        Restart(text);
        Prefs::Save();  // the next start reads the copies kept so far from the file
    }
    EXPECT_EQ(Prefs::GetString("archiveSign.damaged"), "bad_one");
    EXPECT_EQ(Prefs::GetString("archiveSign.damaged.2"), "bad_two");
    EXPECT_EQ(Prefs::GetString("archiveSign.damaged.3"), std::string(5000, '\x01'));
    EXPECT_FALSE(Prefs::HasKey("archiveSign.damaged.4"));
    // The log names the problem without pouring the whole text into it.
    for (const engine::LogLine& line : engine::Log::Lines()) {
        EXPECT_LT(line.text.size(), 1500u);
        EXPECT_EQ(line.text.find('\x01'), std::string::npos);
    }
}

TEST_F(ArchiveTest, ExperienceStopsAtTheLargestValueInsteadOfWrapping) {
    // At the largest level no experience total reaches the next one.
    GameManager& gm = Restart("100_100_2147483647_2147483647_True_True_True_1_1_1_0_0");
    gm.State().ChangeCoins(50);
    EXPECT_EQ(gm.State().Experience(), 2147483647);
    gm.State().ChangeCoins(2147483647);
    EXPECT_EQ(gm.State().Coins(), 2147483647);
}

TEST_F(ArchiveTest, AStoredLayoutIsRebuiltButAnEmptyOneIsNot) {
    const char* layout = "2|0_0_0|True|False|False|False/0|0_0_-20|False|True|False|False/";
    Restart("1_2_3_4_True_True_True_5_6_7_8_9", layout);
    EXPECT_EQ(Tiles(), 2);
    EXPECT_TRUE(test_scene::MapRoot().GetChild(1)->Find("Left")->gameObject().ActiveSelf());
    Restart("1_2_3_4_True_True_True_5_6_7_8_9", "");
    EXPECT_EQ(Tiles(), 1);
}

TEST_F(ArchiveTest, ADamagedLayoutKeepsItsTextAndEveryGoodTile) {
    const std::string stored =
        "2|0_0_0|False|False|False|False/0|0_0_-20|False|False|False|False/"
        "4|20_0_0|maybe|False|False|False/1|-20_0_0|False|False|False|False/";
    Prefs::SetString("mapInfo", stored);
    Load();
    EXPECT_EQ(Tiles(), 3);
    EXPECT_EQ(Prefs::GetString("mapInfo.damaged"), stored);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "mapInfo.damaged"));
    EXPECT_FALSE(Prefs::HasKey("archiveSign.damaged"));
}

TEST_F(ArchiveTest, ALayoutLongerThanTheWorldCanHoldIsDamagedPastThatPoint) {
    // One good tile then entries that all stand on it: only the first kMostEntries are read.
    std::string stored = "2|0_0_0|False|False|False|False/";
    for (int i = 1; i < 3000; ++i)
        stored += "0|0_0_-20|False|False|False|False/";
    stored += "1|-20_0_0|False|False|False|False/";
    Prefs::SetString("mapInfo", stored);
    Load();
    EXPECT_EQ(Tiles(), 2) << "the tile past the limit is not read";
    EXPECT_EQ(Prefs::GetString("mapInfo.damaged"), stored);
}

}  // namespace
