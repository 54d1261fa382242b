// The template of a bought tile by the number of tiles placed.
#include <gtest/gtest.h>

#include <set>

#include "core/game_config.h"
#include "engine/random/random.h"
#include "world/tile_choice.h"

namespace {

TEST(TileChoice, TheCountTableFixesEachTileNumbersType) {
    engine::Random random;
    // Tile number (count + 1) by type, as the content map lays the tiles out.
    const std::vector<std::pair<std::int32_t, std::vector<int>>> byType = {
        {0, {2, 17, 20, 23}}, {4, {3, 7, 14, 18, 28}}, {3, {4, 11, 12, 16, 19, 21, 22, 24, 25, 27}},
        {1, {5, 9, 10, 15}},  {5, {6, 8, 26}},         {8, {13}},
    };
    std::size_t covered = 0;
    for (const auto& [type, tileNumbers] : byType) {
        for (int number : tileNumbers) {
            // The function takes the number of tiles already placed: tile 2 is chosen with a count
            // of 1 and gets type 0.
            EXPECT_EQ(IslandTypeForCount(static_cast<std::size_t>(number - 1), random), type)
                << "tile " << number;
            ++covered;
        }
    }
    // Tiles 2 to 28 make 27 numbers, each listed once. Tile 1 is the starting tile and is not
    // chosen.
    EXPECT_EQ(covered, 27u);
}

TEST(TileChoice, PastThePlanTheTypeIsRandomAmongFourAndNeverTheStartingTiles) {
    engine::Random random;
    std::set<std::int32_t> seen;
    // Counts 28 to 32 lie past the plan and 0 before it. The many draws make it practically
    // certain that all four types turn up.
    for (int i = 0; i < 400; ++i) {
        seen.insert(IslandTypeForCount(28 + static_cast<std::size_t>(i % 5), random));
        seen.insert(IslandTypeForCount(0, random));
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1, 3, 4}));
}

TEST(TileChoice, TypesNameTheirTemplatesAndUnknownTypesAreRefused) {
    GameMapEditor editor;
    editor.tileTemplates = {"A", "B", "C"};
    editor.garageTileTemplate = "Garage";
    // Ordinary types index tileTemplates, while 8 is looked up apart from the list.
    EXPECT_EQ(TemplateForType(editor, 1), "B");
    EXPECT_EQ(TemplateForType(editor, 8), "Garage");
    // With three templates, 3 is the first index past the end.
    EXPECT_THROW(TemplateForType(editor, 3), std::out_of_range);
    EXPECT_THROW(TemplateForType(editor, -1), std::out_of_range);
}

}  // namespace
