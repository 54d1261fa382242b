// Pictures of the panels and the buildings as the game draws them in a window: the tool panel,
// the advert break card over it in both languages, the dress-up panel in two outfits, the map
// overview open and closed, the nightclub's panel, the mission panel in both languages, and the
// robbable house, the house with furniture, the car and the garage seen from the road. The PNGs
// stay in the build folder's screenshots/ for a look; the checks read colours where the pictures
// put them. They need a display: scripts/test runs them under xvfb-run.
#include <gtest/gtest.h>

#include <stb/stb_image.h>  // its implementation is built with the interface pictures

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::shared_ptr<unsigned char> pixels;
    Rgb At(int x, int y) const {
        const unsigned char* p = pixels.get() + (y * width + x) * 4;
        return {p[0], p[1], p[2]};
    }
};

bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The sum of colour differences of two pictures over a box.
long Difference(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    long sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgb p = a.At(x, y), q = b.At(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return sum;
}

// The share of the pixels in a box within `tolerance` of `color` per channel.
double Share(const Picture& p, int x0, int y0, int x1, int y1, Rgb color, int tolerance = 30) {
    int hits = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            hits += Near(p.At(x, y), color, tolerance);
    }
    return static_cast<double>(hits) / ((x1 - x0) * (y1 - y0));
}

const Rgb kCard{255, 247, 232};

class PanelsPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
        shots = fs::path(ISLEHEIST_BINARY).parent_path() / "screenshots";
        fs::create_directories(shots);
        work = fs::temp_directory_path() / ("panels_picture_" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override { fs::remove_all(work); }

    // Draws the game after `script` with a store holding `prefs`, as shots/<name>.png. The
    // seeds chosen keep the wandering passers-by out of the staged robber's way.
    Picture Shoot(const std::string& name, const std::string& script, const std::string& prefs,
                  const std::string& lang = "en", int seed = 1, int seconds = 2) {
        const fs::path save = work / name;
        fs::create_directories(save);
        if (!prefs.empty()) std::ofstream(save / "prefs.json") << prefs;
        std::ofstream(work / (name + ".txt")) << script;
        const fs::path png = shots / (name + ".png");
        const std::string cmd = std::string(ISLEHEIST_BINARY) + " --save-dir " + save.string() +
                                " --seed " + std::to_string(seed) + " --lang " + lang +
                                " --seconds " + std::to_string(seconds) + " --script " +
                                (work / (name + ".txt")).string() + " --screenshot " +
                                png.string() + " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        Picture picture;
        int channels = 0;
        picture.pixels.reset(stbi_load(png.c_str(), &picture.width, &picture.height, &channels, 4),
                             stbi_image_free);
        EXPECT_TRUE(picture.pixels) << "no picture at " << png;
        EXPECT_EQ(picture.width, 720);
        EXPECT_EQ(picture.height, 1280);
        return picture;
    }

    fs::path shots;
    fs::path work;
};

// The crowbar, glove and bat owned, a few levels bought, the car key at the top.
constexpr const char* kOwnedTools =
    R"({"archiveSign": "2600_100_0_4_True_True_True_3_2_1_4_2_True_False_10_1_0"})";

TEST_F(PanelsPicture, TheToolPanelShowsItsCardRowsAndPrices) {
    const Picture p =
        Shoot("tool_panel", "coins 1000\nopen-panel tool\nwait 1.5\n", kOwnedTools, "en", 3);
    if (!p.pixels) return;
    EXPECT_TRUE(Near(p.At(360, 1260), kCard));
    EXPECT_TRUE(Near(p.At(540, 665), {76, 190, 80})) << "the crowbar's buy button";
    EXPECT_TRUE(Near(p.At(200, 1140), {150, 140, 135}, 20)) << "the pistol's lock cover";
    // The open page's tab is raised in full colour, the other one flat and darker.
    EXPECT_TRUE(Near(p.At(90, 575), {240, 120, 60}, 20)) << "the chosen tools tab";
    const Rgb idle = p.At(390, 575);
    EXPECT_LT(idle.r + idle.g + idle.b, 300) << "the robber tab, not chosen";
    const Rgb robber = p.At(360, 380);
    EXPECT_LT(robber.r + robber.g + robber.b, 150)
        << "the staged robber's dark body above the card";
}

// Short of coins for the crowbar's next level, so its row offers the free level.
constexpr const char* kFreeLevel =
    R"({"archiveSign": "0_100_0_3_False_False_True_1_1_1_1_1_False_False_1_1_0"})";

TEST_F(PanelsPicture, TheAdvertBreakCardCountsDownOverTheDimmedGame) {
    const std::string script =
        "wait 5.8\nopen-panel tool\nwait 0.3\nclick "
        "HUD/ToolPanel/ToolsGroup/Crowbar/UnLocak/FreeBtn\nwait 3\n";
    for (const char* lang : {"en", "zh"}) {
        SCOPED_TRACE(lang);
        const Picture p =
            Shoot(std::string("advert_break_") + lang, script, kFreeLevel, lang, 1, 20);
        if (!p.pixels) continue;
        EXPECT_TRUE(Near(p.At(100, 850), kCard)) << "the card's lower left";
        EXPECT_GT(Share(p, 290, 525, 430, 610, {255, 160, 40}, 40), 0.2) << "the seconds left";
        const Rgb under = p.At(360, 1260);  // the tool panel's light card, dimmed
        EXPECT_LT(under.r + under.g + under.b, 200);
    }
}

// A level-5 player who has taken the bat, so no reveal flight holds the panel back.
constexpr const char* kDressLevel =
    R"({"archiveSign": "100_100_0_5_True_False_False_1_1_1_1_1_False_False_1_1_0"})";

TEST_F(PanelsPicture, TheDressUpPanelPutsTheNextOutfitOnAtOnce) {
    const std::string open = "open-panel dress\nwait 1.5\n";
    const Picture first = Shoot("dress_up_classic", open, kDressLevel);
    const Picture second =
        Shoot("dress_up_red_hoodie", open + "click HUD/DressUpPanel/Card/NextBtn\n", kDressLevel);
    if (!first.pixels || !second.pixels) return;
    EXPECT_TRUE(Near(first.At(262, 1230), {76, 190, 80}, 20)) << "the done button";
    // The robber's body in the middle of the upper half: dark stripes, then the red hoodie.
    const Rgb before = first.At(360, 580), after = second.At(360, 580);
    EXPECT_LT(before.r, 80);
    EXPECT_GT(after.r, 150);
    EXPECT_LT(after.g, 90);
    EXPECT_LT(Difference(first, second, 0, 900, 720, 1280), 720L * 380 * 20)
        << "only the name under the card changes";
}

TEST_F(PanelsPicture, TheOverviewLooksDownOnTheIslandsUnderItsBanner) {
    const Picture p = Shoot("overview", "open-panel map\nwait 0.5\n", "");
    if (!p.pixels) return;
    EXPECT_TRUE(Near(p.At(140, 60), kCard)) << "the banner";
    EXPECT_TRUE(Near(p.At(230, 1200), {235, 80, 70}, 20)) << "the back button";
    const Rgb sea = p.At(40, 400);
    EXPECT_GT(sea.b, sea.r + 60) << "open sea around the starting tile";
    const Rgb road = p.At(340, 480);  // the road north of the robber, seen from above
    EXPECT_NEAR(road.r, road.g, 20);
    EXPECT_NEAR(road.g, road.b, 20);
    // The HUD's counters, buttons and stick keep off the map, and come back with the game.
    for (const auto& [x, y] : {std::pair{60, 55}, std::pair{648, 215}, std::pair{60, 1200}}) {
        const Rgb open = p.At(x, y);
        EXPECT_GT(open.b, open.r + 60) << "sea at " << x << ", " << y;
    }
    const Picture closed =
        Shoot("overview_closed", "open-panel map\nwait 0.5\nback\nwait 0.3\n", "");
    if (!closed.pixels) return;
    EXPECT_FALSE(Near(closed.At(60, 55), p.At(60, 55), 40)) << "the coin counter is back";
}

// The bot's save after buying all 27 tiles: the overview frames every one of them, with sea
// along the whole edge of the picture between the banner and the back button.
TEST_F(PanelsPicture, TheOverviewFramesEveryTileOfALateGame) {
    std::ifstream file(std::string(ISLEHEIST_TESTS_DIR) +
                       "/app/recorded/autoplay-seed1.prefs.json");
    const std::string late((std::istreambuf_iterator<char>(file)), {});
    ASSERT_FALSE(late.empty());
    for (const char* lang : {"en", "zh"}) {
        SCOPED_TRACE(lang);
        // Past the showing that the save's first frames fly the camera to.
        const Picture p = Shoot(std::string("overview_late_") + lang,
                                "wait 7\nopen-panel map\nwait 0.5\n", late, lang, 1, 10);
        if (!p.pixels) return;
        int land = 0;
        for (int i = 0; i < 100; ++i) {
            const int x = 4 + i * 7, y = 140 + i * 10;
            for (const auto& [px, py] :
                 {std::pair{x, 140}, std::pair{x, 1140}, std::pair{4, y}, std::pair{715, y}}) {
                const Rgb edge = p.At(px, py);
                land += !(edge.b > edge.r + 60);
            }
        }
        EXPECT_EQ(land, 0) << "edge pixels that are not sea: a tile is cut off";
        const Rgb middle = p.At(360, 640);
        EXPECT_LT(middle.b, middle.r) << "the islands fill the middle";
    }
}

// Thirteen tiles laid out as the plan sells them, so that tile 6 carries a nightclub; a rich
// level-10 player who owns every tool.
constexpr const char* kThirteenTiles =
    R"({"archiveSign": "100000_100_0_10_True_True_True_1_1_1_1_1_True_True_1_1_0", "mapInfo": ")"
    "2|0_0_0|False|False|False|False/0|0_0_-20|False|False|False|False/"
    "4|20_0_0|False|False|False|False/3|20_0_-20|False|False|False|False/"
    "1|40_0_-20|False|False|False|False/5|20_0_-40|False|False|False|False/"
    "4|-20_0_-20|False|False|False|False/5|0_0_20|False|False|False|False/"
    "1|-20_0_0|False|False|False|False/1|20_0_20|False|False|False|False/"
    "3|40_0_-40|False|False|False|False/3|0_0_-40|False|False|False|False/"
    "8|-20_0_-40|False|False|False|False/\"}";

TEST_F(PanelsPicture, TheNightclubPanelShowsTheClubAboveItsRows) {
    // Along the roads to tile 6, then onto the club's upgrade pillar.
    const Picture p = Shoot("nightclub_panel",
                            "wait 0.5\nwalkto 0 -20\nwalkto 20 -20\nwalkto 20 -40\n"
                            "walkto 27.9 -38.8\nstick 0 1 0.4\n"
                            "wait-until HUD/YeZongHuiPanel active 2\nwait 0.8\n",
                            kThirteenTiles, "en", 1, 19);
    if (!p.pixels) return;
    EXPECT_TRUE(Near(p.At(100, 1130), kCard, 16)) << "the card over the lower part";
    EXPECT_TRUE(Near(p.At(500, 870), {90, 200, 80}, 30)) << "the capacity row's buy button";
    EXPECT_TRUE(Near(p.At(500, 1030), {90, 200, 80}, 30)) << "the speed row's buy button";
    const Rgb club = p.At(360, 360);  // the club's dark front, in view above the card
    EXPECT_LT(club.r + club.g + club.b, 200);
    EXPECT_GT(club.b, club.g);
}

// Five tiles of the buildings around the start, none with a nightclub (whose pickup's reveal
// flight would take the camera along).
constexpr const char* kBuildingTiles =
    R"({"archiveSign": "100000_100_0_10_True_True_True_1_1_1_1_1_True_True_1_1_0", "mapInfo": ")"
    R"(2|0_0_0|False|False|False|False/0|0_0_-20|False|False|False|False/)"
    R"(3|20_0_-20|False|False|False|False/1|40_0_-20|False|False|False|False/)"
    R"(4|-20_0_-20|False|False|False|False/8|-20_0_0|False|False|False|False/"})";

TEST_F(PanelsPicture, EachBuildingReadsAsWhatItIs) {
    struct Case {
        const char* name;
        const char* route;   // walks along the roads to a spot in front of the building
        int x0, y0, x1, y1;  // where its telling part shows, left of the button column
        Rgb color;
    };
    const Case cases[] = {
        {"building_rob_house",
         "walkto 0 -20\nwalkto 6 -21\n",
         260,
         320,
         370,
         400,
         {193, 73, 67}},  // the red roof
        {"building_furniture_house",
         "walkto 0 -20\nwalkto 20 -20\nwalkto 26 -21\n",
         260,
         340,
         370,
         410,
         {61, 100, 168}},  // the blue roof
        {"building_car",
         "walkto 0 -20\nwalkto -6 -20\n",
         170,
         960,
         230,
         1080,
         {197, 51, 54}},  // the red car below the road
        {"building_garage",
         "walkto -20 0\nwalkto -14 -1\n",
         250,
         290,
         360,
         360,
         {236, 172, 43}},  // the orange roof
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture p = Shoot(c.name, std::string("wait 0.5\n") + c.route + "wait 1\n",
                                kBuildingTiles, "en", 1, 12);
        if (!p.pixels) continue;
        EXPECT_GT(Share(p, c.x0, c.y0, c.x1, c.y1, c.color), 0.5);
    }
}

TEST_F(PanelsPicture, TheMissionPanelInBothLanguages) {
    const std::string open = "open-panel missions\nwait 0.5\n";
    const Picture english = Shoot("missions_en", open, "");
    const Picture chinese = Shoot("missions_zh", open, "", "zh");
    if (!english.pixels || !chinese.pixels) return;
    for (const Picture* p : {&english, &chinese}) {
        EXPECT_TRUE(Near(p->At(60, 960), kCard));
        // Greenish but faded: nothing is finished yet, so the collect button cannot be pressed.
        const Rgb collect = p->At(497, 452);
        EXPECT_GT(collect.g, collect.r + 30);
        EXPECT_GT(collect.r, 120) << "drawn with the disabled tint";
        EXPECT_TRUE(Near(p->At(170, 310), {40, 140, 220}, 20)) << "the title bar";
    }
    EXPECT_GT(Difference(english, chinese, 150, 270, 570, 350), 50000L) << "the title's text";
}

}  // namespace
