// The window's frame: a shown window is drawn every frame, a hidden (or minimised) one never,
// while the world runs on in both. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/desktop/frame_loop.h"
#include "app/desktop/window.h"
#include "app/frame_driver.h"
#include "app/options.h"
#include "engine/scene/world.h"

namespace {

class CountingRenderer : public engine::Renderer {
public:
    void Render(engine::World&, int, int) override { ++frames; }
    engine::Picture RenderToPicture(engine::World&, int, int) override { return {}; }
    engine::FrameStats LastFrame() const override { return {}; }
    int frames = 0;
};

TEST(FrameLoop, AHiddenWindowIsNeverDrawnButItsWorldRunsOn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        auto window = app::Window::Open({90, 160}, hidden);
        ASSERT_NE(window, nullptr);
        engine::World world;
        app::Options options;
        options.seconds = 0.1;
        app::FrameDriver driver(world, options, nullptr, true);
        CountingRenderer renderer;
        app::FrameLoop loop(world, *window, renderer, &driver);
        int frames = 0;
        while (loop.Frame())
            ++frames;
        EXPECT_GT(frames, 0);
        EXPECT_EQ(renderer.frames, hidden ? 0 : frames);
        EXPECT_GE(world.clock().time, 0.05) << "the world ran to --seconds";
    }
    SDL_Quit();
}

}  // namespace
