// The game in the page: the world, its renderer and the page's canvas, input, sound and save,
// stepped on the browser's animation frames (which stop while the page is hidden). It lives
// on the heap for the page's lifetime, since main() returns before the first frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/frame_driver.h"
#include "app/options.h"
#include "app/script/script.h"
#include "app/web/web_audio.h"
#include "app/web/web_canvas.h"
#include "app/web/web_input.h"
#include "app/web/web_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace app::web {

class WebGame {
public:
    // Loads the start scene; the renderer and the devices come with Start.
    WebGame(Options options, std::optional<Script> script, WebStore& store, std::uint64_t seed);
    // False (logged) without WebGL 2; otherwise frames run from now on.
    bool Start();

    // The state dump, as --dump-state prints it.
    std::string DumpState();
    // Where the UI element at `path` is drawn, as JSON "[x, y, width, height]" in canvas pixels
    // (y down), or "null".
    std::string BoundsOf(const std::string& path);
    // The page is hidden or closed: the save is written and copied now.
    void Flush() { store_.Flush(); }
    // Another tab takes the game over: saves and stops for good.
    void Stop();
    // The phone's back gesture: as Esc.
    void Back();

private:
    static int Frame(double timeMs, void* self);
    bool Step(double timeMs);
    void Draw();
    void End();

    Options options_;
    std::optional<Script> script_;
    WebStore& store_;
    engine::World world_;
    FrameDriver driver_;
    WebCanvas canvas_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<WebAudio> audio_;
    std::uint64_t seed_;
    double lastMs_ = 0;
    bool shown_ = false;
    // The game scene is still to be drawn behind the menu (see web_warm_up.h).
    bool warmUpPending_ = false;
    bool stopped_ = false;
};

}  // namespace app::web
