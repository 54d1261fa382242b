// The living world drawn by the game in a real window: the sea moves, what stands between the
// camera and the robber fades until he shows through, and the price he pays counts down beside
// him with the sign's own label put away. Drawn in-process so that the test places the robber
// and the clock; the pictures are kept in pictures/ beside the test binary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include <SDL.h>

#include "app/desktop/window.h"
#include "content/content.h"
#include "content/scene_main.h"
#include "core/game_services.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "player/view_clearing.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 360, kHeight = 640;

struct Box {
    int x0, y0, x1, y1;  // pixels, y down
};

// The pixels of `box` that `pick` says yes to.
int Count(const engine::Picture& image, Box box,
          const std::function<bool(int r, int g, int b)>& pick) {
    int n = 0;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, image.height); ++y) {
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, image.width); ++x) {
            const std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
            n += pick(p[0], p[1], p[2]);
        }
    }
    return n;
}

// The summed difference of two pictures over `box`, per pixel and channel.
double MeanDifference(const engine::Picture& a, const engine::Picture& b, Box box) {
    double sum = 0;
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = static_cast<std::size_t>(y * a.width + x) * 4 + c;
                sum += std::abs(a.rgba[i] - b.rgba[i]);
                ++n;
            }
        }
    }
    return n ? sum / n : 0;
}

// The price plates' orange, not the yellow of a passer-by's shirt or of the pad.
bool Orange(int r, int g, int b) {
    return r > 200 && g > 120 && g < 190 && b < 90 && r - g > 55;
}
bool Leafy(int r, int g, int b) {
    return g > 120 && g > r + 40 && g > b + 40;
}

class DisplayWindowWorld : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
        dir = fs::path(ISLEHEIST_BINARY).parent_path() / "pictures";
        fs::create_directories(dir);
        save = fs::temp_directory_path() / ("world_picture_" + std::to_string(::getpid()));
        engine::Log::SetEcho(false);
        engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
        content::RegisterContent();
        engine::Prefs::Open(save);
        window = app::Window::Open({kWidth, kHeight}, true);
        ASSERT_NE(window, nullptr);
        renderer = engine::MakeGlRenderer(&app::GlFunction);
        ASSERT_NE(renderer, nullptr);
        world.LoadScene(content::kGameScene);
        world.Service<engine::InputSystem>().state().SetScreenSize({kWidth, kHeight});
        // The camera's screen points are taken before the first picture too.
        world.Service<engine::RenderScene>().SetScreenSize(kWidth, kHeight);
        // Past the bat's showing and its camera flight.
        Run(7);
    }
    void TearDown() override {
        world.Shutdown();
        renderer.reset();
        window.reset();
        engine::Prefs::Close();
        fs::remove_all(save);
        SDL_Quit();
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 30.f)
            world.Step(1 / 30.f);
    }
    engine::Picture Shoot(const std::string& name) {
        engine::Picture image = renderer->RenderToPicture(world, kWidth, kHeight);
        EXPECT_TRUE(engine::WritePng(image, (dir / name).string()));
        return image;
    }
    engine::GameObject& Robber() { return *GameService<GameManager>(world)->player; }
    // Puts the robber at `at` and lets the camera settle behind him.
    void Place(engine::Vector3 at) {
        Robber().transform().SetPosition(at);
        Run(1.5f);
    }
    // Where the robber's chest is drawn.
    engine::Vector3 OnScreen(float height) {
        return engine::Camera::Main()->WorldToScreenPoint(Robber().transform().Position() +
                                                          engine::Vector3{0, height, 0});
    }

    fs::path dir, save;
    std::unique_ptr<app::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    engine::World world;
};

TEST_F(DisplayWindowWorld, TheSeaSwellsGentlyWhileTheIslandStaysPut) {
    Place({0, 0, 0});
    const engine::Picture first = Shoot("sea-swell-1.png");
    Run(3);
    const engine::Picture later = Shoot("sea-swell-2.png");
    // Open sea beyond the starting tile, between the counters and the buttons.
    const Box sea{130, 95, 280, 170};
    ASSERT_GT(Count(first, sea, [](int r, int, int b) { return b > 150 && r < 90; }), 150 * 70)
        << "the box is not open sea";
    const double swell = MeanDifference(first, later, sea);
    EXPECT_GT(swell, 1.0) << "the sea stood still";
    EXPECT_LT(swell, 25.0) << "more than a gentle swell";
}

TEST_F(DisplayWindowWorld, APalmBetweenTheCameraAndTheRobberFadesUntilHeShowsThrough) {
    auto* clearing = engine::Camera::Main()->gameObject().GetComponent<ViewClearing>();
    ASSERT_NE(clearing, nullptr);
    // Behind the starting tile's palm at (5, -5), as the camera sees it.
    clearing->SetEnabled(false);
    Place({5, 0, -3.4f});
    const engine::Vector3 chest = OnScreen(1);
    const Box around{static_cast<int>(chest.x) - 12, static_cast<int>(chest.y) - 12,
                     static_cast<int>(chest.x) + 12, static_cast<int>(chest.y) + 12};
    const int hidden = Count(Shoot("palm-solid.png"), around, Leafy);
    ASSERT_GT(hidden, 200) << "the palm does not hide him here";
    clearing->SetEnabled(true);
    Run(1);
    const int faded = Count(Shoot("palm-faded.png"), around, Leafy);
    EXPECT_LT(faded, hidden / 4) << "the palm still covers the robber";
}

TEST_F(DisplayWindowWorld, ThePriceCountsDownBesideTheRobberNotOverHim) {
    // On the first sign's pad with too few coins to buy it: the count stays up.
    GameService<GameManager>(world)->State().ChangeCoins(-60);
    Place({0, 0, -7.5f});
    const engine::Picture image = Shoot("price-countdown.png");
    const engine::Vector3 chest = OnScreen(1);
    const auto x = static_cast<int>(chest.x), y = static_cast<int>(chest.y);
    const int beside = Count(image, {x + 15, y - 30, x + 90, y + 20}, Orange);
    const int over = Count(image, {x - 30, y - 110, x + 30, y - 25}, Orange);
    EXPECT_GT(beside, 300) << "no price beside the robber";
    EXPECT_LT(over, 40) << "a price label over the robber";
}

}  // namespace
