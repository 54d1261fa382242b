// Pictures of the panels as the game draws them in a window: the tool panel, the dress-up
// panel in two outfits, the map overview and the mission panel in both languages. The PNGs stay
// in the build folder's screenshots/ for a look; the checks read colours where the panels put
// them. They need a display: scripts/test runs them under xvfb-run.
#include <gtest/gtest.h>

#include <stb/stb_image.h>  // its implementation is built with the interface pictures

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
                  const std::string& lang = "en", int seed = 1) {
        const fs::path save = work / name;
        fs::create_directories(save);
        if (!prefs.empty()) std::ofstream(save / "prefs.json") << prefs;
        std::ofstream(work / (name + ".txt")) << script;
        const fs::path png = shots / (name + ".png");
        const std::string cmd = std::string(ISLEHEIST_BINARY) + " --save-dir " + save.string() +
                                " --seed " + std::to_string(seed) + " --lang " + lang +
                                " --seconds 2 --script " + (work / (name + ".txt")).string() +
                                " --screenshot " + png.string() + " 2>/dev/null";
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
    const Rgb robber = p.At(360, 380);
    EXPECT_LT(robber.r + robber.g + robber.b, 150)
        << "the staged robber's dark body above the card";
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
    EXPECT_TRUE(Near(p.At(120, 185), kCard)) << "the banner";
    EXPECT_TRUE(Near(p.At(230, 1130), {235, 80, 70}, 20)) << "the back button";
    const Rgb sea = p.At(40, 400);
    EXPECT_GT(sea.b, sea.r + 60) << "open sea around the starting tile";
    const Rgb road = p.At(360, 560);  // the road north of the robber, seen from above
    EXPECT_NEAR(road.r, road.g, 20);
    EXPECT_NEAR(road.g, road.b, 20);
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
