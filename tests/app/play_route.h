// Script lines that play a fresh game honestly: every tile is bought by walking onto the sign
// the expansion plan offers, along the roads (buildings and props stand in the quarters
// between them), with one "coins" line funding the purchases; tools are taken by walking onto
// their pickups. The route to the start tile's Up sign passes west of the bat, so the bat lies
// where it is until a script takes it.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/game_dir_test.h"
#include "app/game_run.h"

namespace play_route {

// The bat's showing begins 0.7 s into the game and holds it for 5 s.
inline constexpr const char* kAfterBatShow = "wait 5.8\n";

struct Point {
    float x, z;
};

inline std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Walks from road point to road point; each walk may wait out a camera flight to a new pickup.
inline std::string Walk(std::initializer_list<Point> points) {
    std::string lines;
    for (const Point& p : points)
        lines += "walkto " + Number(p.x) + " " + Number(p.z) + " 30\n";
    return lines;
}

struct Purchase {
    std::vector<Point> via;
    Point tile;  // the tile that shows the sign
    const char* side;
    int price;
};

// Tiles 2 to 13, each from the sign the plan offers when it is bought.
inline const std::vector<Purchase>& Purchases() {
    static const std::vector<Purchase> purchases = {
        {{}, {0, 0}, "Down", 100},
        {{{0, 0}}, {0, 0}, "Right", 300},
        {{{20, 0}}, {20, 0}, "Down", 300},
        {{{20, -20}}, {20, -20}, "Right", 300},
        {{{20, -20}}, {20, -20}, "Down", 500},
        {{{20, -20}, {0, -20}}, {0, -20}, "Left", 700},
        {{{0, -20}, {0, 0}, {-2.2f, 1}, {-2.2f, 6.5f}}, {0, 0}, "Up", 1000},
        {{{-2.2f, 6.5f}, {-2.2f, 1}}, {0, 0}, "Left", 1000},
        {{{0, 0}, {20, 0}}, {20, 0}, "Up", 750},
        {{{20, 0}, {20, -20}, {40, -20}}, {40, -20}, "Down", 1250},
        {{{40, -20}, {20, -20}, {0, -20}}, {0, -20}, "Down", 1000},
        {{{0, -40}}, {0, -40}, "Left", 1000},
    };
    return purchases;
}

// Buys tiles 2 up to `lastTile` (at most 13), the new game's 100 coins paying for the first.
inline std::string BuyTilesUpTo(int lastTile) {
    const auto& all = Purchases();
    const auto count = static_cast<std::size_t>(lastTile - 1);
    int funds = 0;
    for (std::size_t i = 1; i < count && i < all.size(); ++i)
        funds += all[i].price;
    std::string lines = funds > 0 ? "coins " + std::to_string(funds) + "\n" : "";
    for (std::size_t i = 0; i < count && i < all.size(); ++i) {
        for (const Point& p : all[i].via)
            lines += Walk({p});
        const Purchase& buy = all[i];
        lines += "walkto-sign " + Number(buy.tile.x) + " " + Number(buy.tile.z) + " " + buy.side +
                 " 30\nwait 1.5\n";
    }
    return lines;
}

}  // namespace play_route

// Each run plays a fresh game in a save folder of its own; runs that share their first lines
// play those the same way (the seed is fixed), so one run can show the moment before a step
// and the next the moment after.
class PlayRunTest : public GameDirTest {
protected:
    GameRun Play(const std::string& script, int code = 0) {
        GameRun run = RunGameScript(dir / ("save" + std::to_string(++runs_)), script);
        EXPECT_EQ(run.code, code) << run.err;
        return run;
    }

    // The entry of the `kind` building on tile `tile`; null when there is none.
    static nlohmann::json Building(const GameRun& run, int tile, const std::string& kind) {
        for (const auto& entry : run.state["buildings"]) {
            if (entry["tile"] == tile && entry["kind"] == kind) return entry;
        }
        return nullptr;
    }

    // Every experience point gathered, the levels gained included (level L needs 11 L + 10).
    static int TotalExp(const GameRun& run) {
        int total = run.state["exp"].get<int>();
        for (int lv = 1; lv < run.state["lv"].get<int>(); ++lv)
            total += 11 * lv + 10;
        return total;
    }

private:
    int runs_ = 0;
};
