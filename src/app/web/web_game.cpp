// One animation frame, once the browser is at most one picture behind: the page's size, a world
// step of the real elapsed time (capped), the picture, and a copy of the save when the store has
// written.
#include "app/web/web_game.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string_view>

#include "app/game_start.h"
#include "app/hud_event_log.h"
#include "app/state/state_dump.h"
#include "app/web/web_warm_up.h"
#include "content/demo/play_bench.h"
#include "content/ui/menu_scene.h"
#include "engine/audio/audio_system.h"
#include "engine/input/back_action.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/ui/ui_script.h"

namespace app::web {
namespace {

// clang-format off
EM_JS(void, TellPageTheRunEnded, (int code), {
    Module.onRunEnded && Module.onRunEnded(code);
});

EM_JS(void, TellPageTheFirstPicture, (), {
    Module.onFirstPicture && Module.onFirstPicture();
});
// clang-format on

}  // namespace

WebGame::WebGame(Options options, std::optional<Script> script, WebStore& store, std::uint64_t seed)
    : options_(std::move(options)),
      script_(std::move(script)),
      store_(store),
      driver_(world_, options_, script_ ? &*script_ : nullptr, true),
      seed_(seed) {
    PrepareWorld(world_, options_.lang, seed);
    WatchHudEvents(world_);
    // ?bench-render: the render benchmark's play scene, every tile bought (bench/web_frames.js).
    if (options_.benchRender) {
        content::LoadPlayBench(world_);
        return;
    }
    const char* scene = StartScene(options_, true);
    world_.LoadScene(scene);
    warmUpPending_ = std::string_view(scene) == content::kMenuScene;
}

bool WebGame::Start() {
    if (!canvas_.CreateContext()) return false;
    renderer_ = engine::MakeGlRenderer(&WebGlFunction);
    if (!renderer_) return false;
    input_ = std::make_unique<WebInput>(world_, canvas_);
    audio_ = std::make_unique<WebAudio>(world_.Service<engine::AudioSystem>().mixer());
    emscripten_request_animation_frame_loop(&WebGame::Frame, this);
    return true;
}

int WebGame::Frame(double timeMs, void* self) {
    auto* game = static_cast<WebGame*>(self);
    if (game->stopped_) return EM_FALSE;
    // The next step covers the time waited, as the desktop's does after a slow picture.
    if (WebCanvas::StillDrawing()) return EM_TRUE;
    if (!game->Step(timeMs)) return EM_FALSE;
    game->Draw();
    WebCanvas::PictureDone();
    game->store_.AfterFrame();
    return EM_TRUE;
}

bool WebGame::Step(double timeMs) {
    // The first frame, and the first after the page was hidden, step one refresh.
    double elapsed = lastMs_ > 0 ? (timeMs - lastMs_) / 1000 : 1.0 / 60;
    lastMs_ = timeMs;
    float dt = std::min(static_cast<float>(elapsed), world_.clock().maximumDeltaTime);
    CanvasSize size = canvas_.FollowPage();
    world_.Service<engine::InputSystem>().state().SetScreenSize(
        {static_cast<float>(size.width), static_cast<float>(size.height)});
    if (!driver_.Frame(dt)) {
        End();
        return false;
    }
    audio_->Frame(dt);
    return true;
}

void WebGame::Draw() {
    CanvasSize size = canvas_.Size();
    // Once the menu is on the screen, under its second picture.
    if (shown_ && warmUpPending_) {
        warmUpPending_ = false;
        WarmUpGameScene(*renderer_, options_.lang, seed_, size.width, size.height);
    }
    renderer_->Render(world_, size.width, size.height);
    if (!shown_) {
        shown_ = true;
        // The page's clock starts with the navigation, so this counts the download too.
        engine::Log::Info("first picture " +
                          std::to_string(static_cast<long>(emscripten_get_now())) +
                          " ms after the page was opened");
        TellPageTheFirstPicture();
    }
}

void WebGame::End() {
    stopped_ = true;
    // The exit code: 0, or 3 when the script failed or did not reach its end.
    const int code = driver_.Finish();
    store_.Flush();
    TellPageTheRunEnded(code);
}

std::string WebGame::DumpState() {
    return app::DumpState(world_).dump();
}

std::string WebGame::BoundsOf(const std::string& path) {
    std::optional<engine::Rect> bounds = engine::ScreenBoundsOf(world_, path);
    if (!bounds) return "null";
    return nlohmann::json::array({bounds->min.x, bounds->min.y, bounds->size.x, bounds->size.y})
        .dump();
}

void WebGame::Stop() {
    if (stopped_) return;
    stopped_ = true;
    store_.Flush();
    audio_.reset();
}

void WebGame::Back() {
    world_.Service<engine::BackAction>().Trigger();
}

}  // namespace app::web
