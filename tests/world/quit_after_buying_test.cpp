// Leaving the game right after buying a tile keeps both the coins spent and the tile, even
// before the new tile has recorded the layout itself.
#include <gtest/gtest.h>

#include "world/world_fixture.h"

namespace {

using QuitAfterBuyingTest = world_test::WorldFixture;

TEST_F(QuitAfterBuyingTest, TileBoughtJustBeforeLeavingIsRestored) {
    GameManager& gm = Load();
    gm.State().ChangeCoins(1000 - gm.State().Coins());
    Pay(1, "Down");
    ASSERT_EQ(TileCount(), 2);
    GameManager& again = Restart();  // no frame ran since the purchase
    EXPECT_EQ(again.State().Coins(), 900);
    ASSERT_EQ(TileCount(), 2);
    EXPECT_TRUE(Tile(2).transform().Position() == engine::Vector3(0, 0, -20));
}

}  // namespace
