// The fullscreen toggle: on, the window's drawable covers the display; off, it has its own size
// again. Under Xvfb there is no window manager, so this is the case where the window itself
// must cover the display. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/desktop/window.h"

namespace {

// The window system answers a resize with events; SDL updates its sizes as it reads them.
app::WindowSize Settled(const app::Window& window) {
    for (int i = 0; i < 20; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    return window.DrawableSize();
}

TEST(Fullscreen, CoversTheDisplayAndGivesTheWindowBackItsSize) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto window = app::Window::Open({180, 320}, false);
    ASSERT_NE(window, nullptr);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    const app::WindowSize before = Settled(*window);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window->ToggleFullscreen();
        const app::WindowSize full = Settled(*window);
        EXPECT_EQ(full.width, display.w);
        EXPECT_EQ(full.height, display.h);
        window->ToggleFullscreen();
        const app::WindowSize back = Settled(*window);
        EXPECT_EQ(back.width, before.width);
        EXPECT_EQ(back.height, before.height);
    }
    window.reset();
    SDL_Quit();
}

}  // namespace
