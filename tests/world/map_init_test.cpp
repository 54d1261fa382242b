// The layout record: writing tiles and reading them back (positions, sign states, child order,
// templates by type), the exact text, and damaged records whose bad entries are skipped one by
// one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "game/game_scene.h"

namespace {

using engine::GameObject;

// Each test starts from a freshly loaded scene. Tiles are placed and signs shown by hand, then
// MapInit either writes the record into gameMapEditor.mapInfo or rebuilds tiles from it.
class MapInitTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        test_scene::Load(world);
    }
    MapInit& Map() { return *test_scene::MapRoot().gameObject().GetComponent<MapInit>(); }
    // The tile index is the child index under the map root. Child 0 is not a tile, so the starting
    // tile is 1, and Tiles() leaves one child out of its count.
    GameObject& Tile(int index) { return test_scene::MapRoot().GetChild(index)->gameObject(); }
    int Tiles() { return test_scene::MapRoot().ChildCount() - 1; }
    // Adds a tile without any payment. It becomes the last child of the map root, and the order of
    // the children is the order of the record's entries.
    GameObject& Buy(const char* templ, engine::Vector3 at) {
        GameObject* tile = world.Instantiate(templ, &test_scene::MapRoot());
        tile->transform().SetPosition(at);
        return *tile;
    }
    static void Show(GameObject& tile, const char* side) {
        tile.transform().Find(side)->gameObject().SetActive(true);
    }
    // "LRUD" letters of the shown signs.
    static std::string Shown(GameObject& tile) {
        std::string shown;
        for (std::string_view side : MapInit::kSignNames) {
            // Letters come out in the order of kSignNames, so a tile showing Up and Left gives
            // "LU" whichever was shown first.
            if (tile.transform().Find(side)->gameObject().ActiveSelf()) shown += side[0];
        }
        return shown;
    }
    // The map holds only the starting tile, with every sign hidden, and `record` is loaded.
    std::string LoadRecord(const std::string& record) {
        world.Shutdown();
        engine::Prefs::DeleteKey("mapInfo");  // the game manager must not rebuild it first
        test_scene::Load(world);
        // Must be set after the scene is loaded and before StartLoadMap, which reads the record
        // from this field and returns the problem text, empty when nothing was wrong.
        Vars().gameMapEditor.mapInfo = record;
        return Map().StartLoadMap();
    }
};

TEST_F(MapInitTest, TilesWrittenAndReadBackKeepPlaceSignsOrderAndType) {
    Show(Tile(1), "Right");
    Show(Buy("TestTile0", {0, 0, -20}), "Down");
    GameObject& garage = Buy("TestTileGarage", {-20, 0, -20});
    Show(garage, "Left");
    Show(garage, "Up");
    Buy("TestTile4", {20, 0, 0});
    Map().ApplyTileChange();
    const std::string record = Vars().gameMapEditor.mapInfo;
    // An entry is type|x_y_z|Left|Right|Up|Down, closed by "/". The garage, type 8 with Left and
    // Up shown, becomes 8|-20_0_-20|True|False|True|False.
    EXPECT_EQ(record,
              "2|0_0_0|False|True|False|False/0|0_0_-20|False|False|False|True/"
              "8|-20_0_-20|True|False|True|False/4|20_0_0|False|False|False|False/");
    // maps counts from 0 with the starting tile first, so index 2 is the garage, the third tile.
    ASSERT_EQ(Map().maps.size(), 4u);
    EXPECT_TRUE(Map().maps[2].upSign);

    EXPECT_EQ(LoadRecord(record), "");
    ASSERT_EQ(Tiles(), 4);
    const std::vector<std::pair<engine::Vector3, std::string>> expected = {
        {{0, 0, 0}, "R"}, {{0, 0, -20}, "D"}, {{-20, 0, -20}, "LU"}, {{20, 0, 0}, ""}};
    // The starting tile is already in the scene and keeps its name. The others are clones of the
    // template their type stands for, with type 8 leading to the garage.
    const char* names[] = {"Islands_1", "TestTile0(Clone)", "TestTileGarage(Clone)",
                           "TestTile4(Clone)"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Tile(i).Name(), names[i - 1]);
        EXPECT_TRUE(Tile(i).transform().Position().ExactlyEqual(expected[i - 1].first));
        EXPECT_EQ(Shown(Tile(i)), expected[i - 1].second);
        // The starting tile only receives its signs from the record, so the flag stays false on
        // tile 1.
        EXPECT_EQ(Tile(i).GetComponent<IslandTile>()->restoredFromLayout, i > 1);
    }
    // Writing the restored map again must give the same text, or the record would drift with each
    // restart.
    Map().ApplyTileChange();
    EXPECT_EQ(Vars().gameMapEditor.mapInfo, record);
}

TEST_F(MapInitTest, AnEmptyRecordChangesNothingAndOneEntrySetsOnlyTheStartingSigns) {
    Show(Tile(1), "Up");
    Vars().gameMapEditor.mapInfo = "";
    EXPECT_EQ(Map().StartLoadMap(), "");
    EXPECT_EQ(Shown(Tile(1)), "U");
    // Type 5 and position 7_7_7 do not fit the starting tile on purpose. Only the signs of entry 0
    // are applied: Left and Down go on, and Up, shown before, goes off.
    Vars().gameMapEditor.mapInfo = "5|7_7_7|True|False|False|True/";
    EXPECT_EQ(Map().StartLoadMap(), "");
    EXPECT_EQ(Tiles(), 1);
    EXPECT_EQ(Shown(Tile(1)), "LD");
}

TEST_F(MapInitTest, NumbersAreWrittenInOneFixedFormWithoutExponent) {
    // Covers a fraction, a negative zero, which must be written as plain 0, and a value that
    // default float formatting could give an exponent.
    Buy("TestTile1", {0.5f, -0.0f, 1e7f});
    Map().ApplyTileChange();
    EXPECT_EQ(Vars().gameMapEditor.mapInfo,
              "2|0_0_0|False|False|False|False/1|0.5_0_10000000|False|False|False|False/");
}

TEST_F(MapInitTest, ABadEntryIsSkippedOnItsOwnAndTheGoodOnesAfterItLoad) {
    // These are entries 0 and 1, so the bad one that follows is entry 2 in the messages, which
    // count from 0.
    const std::string good = "2|0_0_0|False|False|False|True/0|0_0_-20|False|False|False|False/";
    const std::string later = "1|-20_0_0|False|False|False|False/";
    struct Case {
        std::string bad;
        const char* problem;
    };
    // The cases go from malformed text (sign words, field count, numbers) to types without a
    // template, then places already taken, then places no tile can have. 100_0_0 is refused
    // although it is a multiple of 20 at height 0.
    const std::vector<Case> cases = {
        {"4|20_0_0|False|False|Ture|False/",
         "entry 2: \"4|20_0_0|False|False|Ture|False\": the Up sign"},
        {"4|20_0_0|False|False|False/", "has 5 fields instead of 6"},
        {"x|20_0_0|False|False|False|False/", "has no valid type and position"},
        {"4|20_0|False|False|False|False/", "has no valid type and position"},
        {"4|nan_0_0|False|False|False|False/", "has no valid type and position"},
        {"4|20,5_0_0|False|False|False|False/", "has no valid type and position"},
        {"6|20_0_0|False|False|False|False/", "entry 2: no tile template for type 6"},
        {"-1|20_0_0|False|False|False|False/", "no tile template for type -1"},
        {"3|0_0_-20|False|False|False|False/", "entry 2: a tile already stands at 0_0_-20"},
        {"3|0_0_0|False|False|False|False/", "a tile already stands at 0_0_0"},
        {"3|1e38_0_0|False|False|False|False/", "is no place of the map's tiles"},
        {"3|1000000000_0_-20|False|False|False|False/", "1000000000_0_-20 is no place"},
        {"3|0.5_0_0.5|False|False|False|False/", "0.5_0_0.5 is no place"},
        {"3|20_5_0|False|False|False|False/", "20_5_0 is no place"},
        {"3|100_0_0|False|False|False|False/", "100_0_0 is no place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        std::string record = good;
        record.append(c.bad).append(later);
        const std::string problem = LoadRecord(record);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // Stops here on a wrong count, because Tile(3) below needs that child. The skipped entry
        // leaves no gap: the later tile is child 3, right after the good one.
        ASSERT_EQ(Tiles(), 3);
        EXPECT_TRUE(Tile(3).transform().Position().ExactlyEqual({-20, 0, 0}));
        EXPECT_EQ(Shown(Tile(1)), "D");
    }
    // A bad first entry leaves the starting tile's signs as they were; the rest loads.
    EXPECT_NE(LoadRecord("2|0_0_0|False|yes|False|True/" + later).find("entry 0"),
              std::string::npos);
    EXPECT_EQ(Tiles(), 2);
    // "yes" is no sign state, and it spoils the whole entry: the valid True for Down is not
    // applied either.
    EXPECT_EQ(Shown(Tile(1)), "");
    // A last entry that lacks only its "/" still loads, and says so.
    const std::string unclosed = LoadRecord(good + "4|20_0_0|False|False|False|False");
    EXPECT_EQ(unclosed, "the last entry is not closed by \"/\"");
    EXPECT_EQ(Tiles(), 3);
    // Many bad entries: the first is named, the others counted.
    EXPECT_EQ(LoadRecord(good + "x/y/z/" + later),
              "entry 2: \"x\" has 1 fields instead of 6 (and 2 more)");
    // x, y and z were entries 2 to 4. The entry after them still loads, which makes three tiles
    // with the starting one and the good one.
    EXPECT_EQ(Tiles(), 3);
}

TEST_F(MapInitTest, ExtraFieldsAfterTheSixthAreNotReadButReported) {
    // Reported, so that the text is kept before the next recording drops the extra fields.
    EXPECT_EQ(LoadRecord("2|0_0_0|True|False|False|False/1|0_0_20|False|True|False|False|x|y/"),
              "entry 1: more fields than this version knows");
    // The entry has eight fields. Its first six are enough to place the tile and show its Right
    // sign.
    EXPECT_EQ(Tiles(), 2);
    EXPECT_EQ(Shown(Tile(2)), "R");
}

}  // namespace
