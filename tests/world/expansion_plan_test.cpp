// The expansion plan, played through: which signs each stage shows and at what price, the
// silent stages, the cells sold, the garage at the 13th tile, and the saved layout.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/game_services.h"
#include "engine/math/float_text.h"
#include "world/expansion_plan.h"
#include "world/world_fixture.h"

namespace {

using world_test::WorldFixture;

// "x_z Side price" of every shown sign, by tile order.
using Shown = std::vector<std::string>;

class ExpansionPlanTest : public WorldFixture {
protected:
    Shown ShownSigns() {
        Shown shown;
        for (int id = 1; id <= TileCount(); ++id) {
            const engine::Vector3 p = Tile(id).transform().Position();
            for (const char* side : {"Left", "Right", "Up", "Down"}) {
                engine::GameObject& sign = Sign(id, side);
                if (!sign.ActiveSelf()) continue;
                shown.push_back(engine::FormatFloat(p.x) + "_" + engine::FormatFloat(p.z) + " " +
                                side + " " + PriceText(sign));
            }
        }
        return shown;
    }
    // Buys the shown sign as the last payment step would, and lets the new tile start.
    void Buy(const std::string& tile, const char* side) {
        for (int id = 1; id <= TileCount(); ++id) {
            const engine::Vector3 p = Tile(id).transform().Position();
            if (engine::FormatFloat(p.x) + "_" + engine::FormatFloat(p.z) != tile) continue;
            engine::GameObject& sign = Sign(id, side);
            ASSERT_TRUE(sign.ActiveSelf()) << tile << " " << side;
            sign.SetActive(false);
            Ctrl(id).PlaceNeighbour(sign);
            Run(0.4f);
            return;
        }
        FAIL() << "no tile at " << tile;
    }
};

TEST_F(ExpansionPlanTest, ANewGameOffersTheDownSignAQuarterSecondAfterStart) {
    StartScene();
    Run(0.2f);
    EXPECT_TRUE(ShownSigns().empty());
    Run(0.1f);
    EXPECT_EQ(ShownSigns(), Shown{"0_0 Down 100"});
}

TEST_F(ExpansionPlanTest, BuyingEverySignAsOfferedFollowsThePlanToTwentySevenTiles) {
    GameManager& gm = Load();
    Buy("0_0", "Down");
    EXPECT_EQ(ShownSigns(), Shown{"0_0 Right 300"});
    // Saved before the stage's sign is shown; the next recording takes it in.
    EXPECT_EQ(engine::Prefs::GetString("mapInfo"),
              "2|0_0_0|False|False|False|False/0|0_0_-20|False|False|False|False/");
    Buy("0_0", "Right");
    EXPECT_EQ(ShownSigns(), Shown{"20_0 Down 300"});
    Buy("20_0", "Down");
    EXPECT_EQ(ShownSigns(), Shown{"20_-20 Right 300"});
    Buy("20_-20", "Right");
    EXPECT_EQ(ShownSigns(), (Shown{"0_0 Up 1000", "0_-20 Left 700", "20_-20 Down 500"}));
    // Two of the three bought: the silent stages 6 and 7 show nothing new.
    Buy("20_-20", "Down");
    Buy("0_-20", "Left");
    EXPECT_EQ(ShownSigns(), Shown{"0_0 Up 1000"});
    Buy("0_0", "Up");
    EXPECT_EQ(ShownSigns(), (Shown{"0_0 Left 1000", "20_0 Up 750", "40_-20 Down 1250"}));
    Buy("0_0", "Left");
    Buy("20_0", "Up");
    Buy("40_-20", "Down");
    EXPECT_EQ(ShownSigns(), Shown{"0_-20 Down 1000"});
    Buy("0_-20", "Down");
    EXPECT_EQ(ShownSigns(), Shown{"0_-40 Left 1000"});
    Buy("0_-40", "Left");
    // The 13th tile is the garage tile.
    EXPECT_EQ(Ctrl(13).islandType, 8);
    EXPECT_EQ(ShownSigns(), Shown{"20_20 Up 4000"});

    // From here on every sign of a stage is bought in the order shown.
    int stages = 0;
    for (Shown shown = ShownSigns(); !shown.empty(); shown = ShownSigns()) {
        const std::string first = shown.front();
        const auto space = first.find(' ');
        const std::string side = first.substr(space + 1, first.rfind(' ') - space - 1);
        Buy(first.substr(0, space), side.c_str());
        ASSERT_LT(++stages, 30);
    }
    EXPECT_EQ(TileCount(), 27);
    EXPECT_EQ(gm.vars->gameMapEditor.mapPos.Count(), 27u);
    engine::Vector3 low, high;
    for (int id = 1; id <= 27; ++id) {
        low = engine::Vector3::Min(low, Tile(id).transform().Position());
        high = engine::Vector3::Max(high, Tile(id).transform().Position());
    }
    EXPECT_TRUE(low == engine::Vector3(-40, 0, -60));
    EXPECT_TRUE(high == engine::Vector3(40, 0, 60));
}

TEST_F(ExpansionPlanTest, EveryOfferSellsItsOwnCellAndTheWholePlanCostsItsSum) {
    int total = 0;
    std::map<std::string, int> cells;
    for (const PlanRow& row : ExpansionPlan()) {
        total += row.price;
        ++cells[engine::FormatFloat(row.cell.x) + "_" + engine::FormatFloat(row.cell.z)];
        EXPECT_EQ(PlanPriceForCell(row.cell), row.price);
    }
    EXPECT_EQ(total, 113200);
    EXPECT_EQ(cells.size(), ExpansionPlan().size());
    EXPECT_FALSE(PlanPriceForCell({0, 0, 0}).has_value());
}

TEST_F(ExpansionPlanTest, ASelectorThatFindsNoTileShowsNothing) {
    Load();
    // Stage 13's tile at (20, 0, 20) is not placed when thirteen tiles stand elsewhere.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject* tile = world.Instantiate("WorldTile0", &MapRoot());
        tile->GetComponent<IslandTile>()->restoredFromLayout = true;
        tile->transform().SetPosition({200.0f + 20.0f * static_cast<float>(i), 0, 0});
    }
    Run(0.4f);
    ShowPlanStage(GameService<GameManager>(world)->vars->gameMapEditor.mapPos);
    EXPECT_EQ(ShownSigns(), Shown{"0_0 Down 100"});
}

}  // namespace
