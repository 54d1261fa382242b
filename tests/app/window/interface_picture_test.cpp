// Pictures of the interface drawn by the game in a real window: the menu, the HUD over the game
// and each panel, portrait and landscape, in English and Chinese. Each picture is kept beside
// the test binary (pictures/*.png) for a look, and probed where its main parts must show.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include "app/desktop/window.h"
#include "content/content.h"
#include "content/scene_main.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace fs = std::filesystem;

namespace {

// Interface pictures are made in two ways and judged by the colours found in them. The
// parameterised test runs the built game with --screenshot, loads the PNG it wrote and measures
// how much of a Probe's box has the expected colour. The HUD message test instead opens a hidden
// window in this process, steps a world by hand and reads single pixels from the renderer's
// picture. Both skip without DISPLAY, use a temporary save folder that is removed afterwards, and
// give positions as fractions of the picture.
struct Rgb {
    int r, g, b;
};

// A part of the picture, in fractions of its size, and the colour most of it must show.
struct Probe {
    // Fractions count from the top left; the first corner is inside the box and the second is
    // outside. On a 720 pixel wide picture, 0.27 to 0.33 covers columns 194 to 236.
    float x0, y0, x1, y1;
    Rgb color;
    float share;  // at least this share of the pixels within 40 of the colour per channel
};

struct PictureCase {
    const char* name;
    const char* args;
    const char* script;  // empty: none
    std::vector<Probe> probes;
    // Has to outlast the script. The level-up script waits 5.8 + 21 * 0.02 + 0.5 = 6.72 s even
    // before the time spent waiting for its panel, so those rows ask for 8.
    float seconds = 2.5f;
};

constexpr Rgb kCard{255, 248, 235}, kGreen{90, 200, 80}, kGold{250, 196, 40};
constexpr Rgb kPill{50, 60, 80}, kYellow{255, 214, 60};
// The boards' faces and the level number's digits.
constexpr Rgb kBoardFace{60, 90, 140}, kWhite{255, 255, 255}, kRed{235, 80, 70};

// Past the bat's showing at the start, whose pause would hold the level-up panel back.
const std::string kLevelUp = [] {
    std::string s = "wait 5.8\n";
    // 21 grants of 30 add up to 630 coins, spread over 0.42 s.
    for (int i = 0; i < 21; ++i)
        s += "coins 30\nwait 0.02\n";
    return s + "wait-until HUD/PlayerLvUpPanel active 2\nwait 0.5\n";
}();

class DisplayInterfacePicture : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
        dir = fs::path(ISLEHEIST_BINARY).parent_path() / "pictures";
        fs::create_directories(dir);
        // The process id keeps test processes running side by side out of each other's saves; a
        // folder left under a reused id is cleared before use.
        save = fs::temp_directory_path() / ("interface_picture_" + std::to_string(::getpid()));
        fs::remove_all(save);
    }
    // GoogleTest calls this after a skip too; save is then still an empty path and there is
    // nothing to remove.
    void TearDown() override { fs::remove_all(save); }

    fs::path dir, save;
};

// Expects tightly packed rows of three bytes per pixel, top row first. The box is not clamped, so
// its fractions must stay within 0 to 1. A box too small to hold a pixel gives 0, which fails any
// positive share.
float Share(const unsigned char* px, int w, int h, const Probe& p) {
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    int hits = 0, total = 0;
    for (auto y = static_cast<int>(p.y0 * fh); y < static_cast<int>(p.y1 * fh); ++y) {
        for (auto x = static_cast<int>(p.x0 * fw); x < static_cast<int>(p.x1 * fw); ++x) {
            const unsigned char* c = px + (y * w + x) * 3;
            ++total;
            // The comparison adds 1 or 0; a channel that is off by exactly 40 no longer counts.
            hits += std::abs(c[0] - p.color.r) < 40 && std::abs(c[1] - p.color.g) < 40 &&
                    std::abs(c[2] - p.color.b) < 40;
        }
    }
    return total ? static_cast<float>(hits) / static_cast<float>(total) : 0;
}

TEST_P(DisplayInterfacePicture, ShowsItsMainPart) {
    const PictureCase& c = GetParam();
    const fs::path png = dir / (std::string(c.name) + ".png");
    std::string cmd = std::string(ISLEHEIST_BINARY) + " --save-dir " + save.string() +
                      " --screenshot " + png.string() + " --seconds " + std::to_string(c.seconds) +
                      " " + c.args;
    if (*c.script) {
        const fs::path script = dir / (std::string(c.name) + ".txt");
        std::ofstream(script) << c.script;
        cmd += " --script " + script.string();
    }
    const int status = std::system((cmd + " 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << cmd;
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(px, nullptr) << png;
    for (const Probe& probe : c.probes)
        EXPECT_GE(Share(px, w, h, probe), probe.share)
            << png << " at " << probe.x0 << "," << probe.y0;
    stbi_image_free(px);
}

const PictureCase kCases[] = {
    {"menu", "--start menu", "", {{0.27f, 0.66f, 0.33f, 0.68f, kGreen, 0.6f}}},
    {"menu-zh-landscape",
     "--start menu --lang zh --size 1280x720",
     "",
     {{0.42f, 0.2f, 0.58f, 0.26f, kYellow, 0.2f}}},
    {"hud", "", "", {{0.05f, 0.03f, 0.3f, 0.06f, kPill, 0.5f}}},
    {"hud-landscape", "--size 1280x720", "", {{0.03f, 0.03f, 0.09f, 0.06f, kPill, 0.5f}}},
    {"hud-zh", "--lang zh", "", {{0.04f, 0.025f, 0.08f, 0.045f, kGold, 0.5f}}},
    // The card, and the level reached written on its star.
    {"level-up",
     "",
     kLevelUp.c_str(),
     {{0.2f, 0.55f, 0.8f, 0.58f, kCard, 0.7f}, {0.46f, 0.39f, 0.54f, 0.43f, kWhite, 0.1f}},
     8},
    {"level-up-zh-landscape",
     "--lang zh --size 1280x720",
     kLevelUp.c_str(),
     {{0.4f, 0.68f, 0.6f, 0.7f, kCard, 0.7f}, {0.49f, 0.39f, 0.51f, 0.43f, kWhite, 0.1f}},
     8},
    // A fresh save: the dress-up board on the starting tile shows its face, not its edge, and
    // the movement hint stands over the stick (the portrait view ends at the button column).
    {"boards",
     "",
     "",
     {{0.03f, 0.37f, 0.17f, 0.42f, kBoardFace, 0.5f}, {0.04f, 0.70f, 0.6f, 0.72f, kWhite, 0.1f}},
     8},
    {"boards-zh-landscape",
     "--lang zh --size 1280x720",
     "",
     {{0.38f, 0.375f, 0.42f, 0.41f, kBoardFace, 0.5f}, {0.02f, 0.70f, 0.2f, 0.72f, kWhite, 0.04f}},
     8},
    {"settings-zh",
     "--lang zh",
     "wait 0.3\ntap HUD/SetButton\nwait 0.5\n",
     {{0.2f, 0.62f, 0.8f, 0.64f, kCard, 0.7f}}},
    // The shake button switched off shows the phone struck through.
    {"settings-shake-off",
     "",
     "wait 0.5\ntap HUD/SetButton\nwait 0.3\ntap HUD/SetPanel/Card/ShakeBtn\nwait 0.5\n",
     {{0.6f, 0.46f, 0.68f, 0.52f, kRed, 0.08f}},
     8},
    // Esc with nothing open: the pause card with its resume button on top.
    {"pause",
     "",
     "wait 6\nback\nwait 0.5\n",
     {{0.2f, 0.665f, 0.8f, 0.69f, kCard, 0.7f}, {0.3f, 0.39f, 0.7f, 0.43f, kGreen, 0.5f}},
     8},
    {"pause-zh-landscape",
     "--lang zh --size 1280x720",
     "wait 6\nback\nwait 0.5\n",
     {{0.4f, 0.68f, 0.6f, 0.7f, kCard, 0.7f}, {0.43f, 0.37f, 0.45f, 0.39f, kGreen, 0.4f}},
     8},
    {"double-coins",
     "",
     "wait 0.3\ntap HUD/DoubleButton\nwait 0.5\n",
     {{0.2f, 0.66f, 0.8f, 0.68f, kCard, 0.7f}}},
};

INSTANTIATE_TEST_SUITE_P(Interface, DisplayInterfacePicture, ::testing::ValuesIn(kCases),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "hud-zh" runs as hud_zh while its picture keeps the hyphen.
                             std::string name = test.param.name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace

// The HUD's messages drawn in-process: the tool tips card and the lock circle, which only
// buildings and pickups ask for.
namespace {

TEST(DisplayHudMessages, TipsCardAndLockCircleShow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
    const fs::path save =
        fs::temp_directory_path() / ("hud_messages_" + std::to_string(::getpid()));
    const fs::path dir = fs::path(ISLEHEIST_BINARY).parent_path() / "pictures";
    fs::create_directories(dir);
    engine::Log::SetEcho(false);
    engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
    content::RegisterContent();
    engine::Prefs::Open(save);
    {
        auto window = app::Window::Open({360, 640}, true);
        ASSERT_NE(window, nullptr);
        auto renderer = engine::MakeGlRenderer(&app::GlFunction);
        ASSERT_NE(renderer, nullptr);
        engine::World world;
        world.LoadScene(content::kGameScene);
        world.Service<engine::InputSystem>().state().SetScreenSize({360, 640});
        for (int i = 0; i < 30; ++i)
            world.Step(1 / 30.f);
        auto shoot = [&](const char* name) {
            engine::Picture image = renderer->RenderToPicture(world, 360, 640);
            EXPECT_TRUE(engine::WritePng(image, (dir / name).string()));
            return image;
        };
        auto at = [](const engine::Picture& image, float x, float y) {
            const auto px = static_cast<int>(x * static_cast<float>(image.width));
            const auto py = static_cast<int>(y * static_cast<float>(image.height));
            const std::uint8_t* p =
                &image.rgba[static_cast<std::size_t>(py * image.width + px) * 4];
            return Rgb{p[0], p[1], p[2]};
        };

        (*GameService<GameEvents>(world))
            .propTips.Broadcast("NEW TOOL!", Icon{"icon_crowbar"}, "Crowbar LV 1");
        for (int i = 0; i < 40; ++i)
            world.Step(1 / 30.f);
        const Rgb card = at(shoot("prop-tips.png"), 0.5f, 0.3f);
        EXPECT_GT(card.r + card.g + card.b, 3 * 220) << "the card's light face";

        engine::GameObject::Find("HUD/PropTips/OkBtn")->GetComponent<engine::Button>()->Click();
        (*GameService<GameEvents>(world)).clickProp.Broadcast(HudAction([] {}));
        for (int i = 0; i < 75; ++i)
            world.Step(1 / 30.f);
        // The ring fills from the top clockwise: after 2.5 s its right side is orange.
        const engine::Picture circle = shoot("lock-circle.png");
        int orange = 0;
        for (int dx = 56; dx <= 84; dx += 2) {
            const Rgb c = at(circle, 0.5f + static_cast<float>(dx) / 720.f, 0.5f + 230 / 1280.f);
            orange += c.r > 200 && c.b < 120;
        }
        EXPECT_GE(orange, 3);
        world.Shutdown();
    }
    engine::Prefs::Close();
    fs::remove_all(save);
    SDL_Quit();
}

}  // namespace
