// The desktop runs: interactive, one picture, or the render benchmark.
#include "app/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>

#include "app/autoplay/autoplay.h"
#include "app/desktop/audio_device.h"
#include "app/desktop/frame_loop.h"
#include "app/desktop/render_bench.h"
#include "app/frame_driver.h"
#include "app/script/script.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace app {
namespace {

bool InitSdl() {
    // The game installs its own SIGINT/SIGTERM handlers; SDL must not replace them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("window: SDL could not start (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

// --screenshot: the frames of a headless run at its fixed frame rate, played by the script or
// the bot if one is given, until --seconds or the script's end, then one picture; the exit code
// is a headless run's. No sound device pulls the mixer, so its voices move on with the game's
// time. Without a script or --seconds the picture is the first frame.
int Screenshot(engine::World& world, engine::Renderer& renderer, const Options& o, Script* script,
               Autoplay* bot) {
    if (o.benchRender && !LoadBenchScene(world, o)) return 1;
    world.Service<engine::InputSystem>().state().SetScreenSize(
        {static_cast<float>(o.width), static_cast<float>(o.height)});
    FrameDriver driver(world, o, script, false);
    driver.PlaySilently();
    driver.Play(bot);
    const float dt = 1.0f / static_cast<float>(std::max(o.fps, 1));
    if (script || o.seconds) {
        while (driver.Frame(dt)) {
        }
    }
    // A script that failed or was cut short still leaves its picture, to show where it stood.
    engine::Picture image = renderer.RenderToPicture(world, o.width, o.height);
    if (!engine::WritePng(image, o.screenshot)) return 1;
    engine::Log::Info("screenshot written to " + o.screenshot);
    return driver.Finish();
}

int Interactive(engine::World& world, Window& window, engine::Renderer& renderer, const Options& o,
                Script* script, Autoplay* bot) {
    AudioDevice audio(world.Service<engine::AudioSystem>().mixer());
    FrameDriver driver(world, o, script, true);
    if (!audio.Open()) driver.PlaySilently();
    driver.Play(bot);
    FrameLoop loop(world, window, renderer, &driver);
    while (loop.Frame()) {
    }
    return driver.Finish();
}

}  // namespace

int RunDesktop(engine::World& world, const Options& o, Script* script, Autoplay* bot) {
    if (!InitSdl()) return 1;
    int code = 1;
    {
        bool offscreen = !o.screenshot.empty();
        WindowSize size = o.benchRender ? WindowSize{o.width, o.height} : WindowSize{};
        auto window = Window::Open(size, offscreen, o.gles);
        auto renderer = window ? engine::MakeGlRenderer(&GlFunction) : nullptr;
        if (!renderer) {
            engine::Log::Error(
                "no window could be opened; run with --headless to play without one");
        } else if (offscreen) {
            code = Screenshot(world, *renderer, o, script, bot);
        } else if (o.benchRender) {
            code = RunRenderBench(world, *window, *renderer, o);
        } else {
            code = Interactive(world, *window, *renderer, o, script, bot);
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace app
