#include "app/launcher.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <fcntl.h>

#include "app/ad_host/ad_host_hooks.h"
#include "app/autoplay/autoplay.h"
#include "app/desktop/desktop.h"
#include "app/game_hooks.h"
#include "app/headless.h"
#include "app/hud_event_log.h"
#include "app/options.h"
#include "app/quit_signal.h"
#include "app/registrations.h"
#include "app/replay/tape_session.h"
#include "app/script/script.h"
#include "app/state/state_dump.h"
#include "content/content.h"
#include "content/scene_main.h"
#include "content/ui/menu_scene.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/scene/world.h"

namespace app {
namespace {

// The menu greets a player at a window; runs driven by a script or a clock start in the game,
// so that scripts written for the game keep working.
const char* StartScene(const Options& o) {
    if (o.start == "menu") return content::kMenuScene;
    if (o.start == "game") return content::kGameScene;
    const bool interactive = !o.headless && !o.autoplay && o.script.empty() && o.screenshot.empty();
    return interactive && !o.benchRender ? content::kMenuScene : content::kGameScene;
}
// The save folder's name under the user's data folder.
constexpr const char* kSaveFolderName = "isleheist";

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Without one SDL falls back to drivers that show nothing; a driver chosen on purpose
// (SDL_VIDEODRIVER=kmsdrm on a console) is trusted.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

// The render benchmark buys every tile: it plays in a folder of its own, never in the player's.
std::filesystem::path SaveFolder(const Options& options) {
    if (!options.saveDir.empty()) return options.saveDir;
    if (!options.benchRender) return engine::Prefs::DefaultFolder(kSaveFolderName);
    std::filesystem::path bench = std::filesystem::temp_directory_path() / "isleheist-bench";
    std::error_code ignored;
    std::filesystem::remove_all(bench, ignored);
    return bench;
}

// Problems that would otherwise surface only after a whole game: reported before anything runs.
int CheckBeforePlay(const Options& options, TapeSession& tape) {
    if (!options.headless && !HasDisplay()) {
        std::fprintf(stderr,
                     "isleheist: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run "
                     "with --headless to play without a window\n");
        return 1;
    }
    if (std::string problem = tape.OpenStore(SaveFolder(options)); !problem.empty()) {
        std::fprintf(stderr, "isleheist: %s\n", engine::Printable(problem).c_str());
        return 1;
    }
    return 0;
}

int Play(const Options& options, Script* script, TapeSession& tape, std::uint64_t seed) {
    engine::World world;
    WatchHudEvents(world);
    std::string error;
    if (!tape.Attach(world, options, {seed, StartScene(options)}, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    world.LoadScene(tape.Scene(StartScene(options)));
    std::optional<Autoplay> bot;
    if (options.autoplay) bot.emplace(options.playOn);
    Autoplay* player = bot ? &*bot : nullptr;
    int code = options.headless ? RunHeadless(world, options, {script, tape.Player(), player})
                                : RunDesktop(world, options, script, player);
    if (!tape.Detach(world)) code = code ? code : 1;
    double time = world.clock().time;
    nlohmann::ordered_json state;
    if (options.dumpState) state = DumpState(world);
    world.Shutdown();
    if (options.dumpState) std::printf("%s\n", state.dump().c_str());
    engine::Log::Info("ran " + std::to_string(time) + " s of game time");
    return code;
}

int RunGame(const Options& options) {
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = Script::Load(options.script, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return QuitRequested() ? 3 : 2;
        }
    }
    TapeSession tape;
    if (std::string error; !tape.Load(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (int code = CheckBeforePlay(options, tape)) return code;
    std::uint64_t seed = tape.Seed(options.seed.value_or(ClockSeed()));
    engine::Random::Seed(seed);
    engine::Log::Info("seed " + std::to_string(seed));
    content::RegisterContent();
    ApplyLanguageOption(tape.Lang(options.lang));
    InstallAdHostStandIn();
    int code = Play(options, script ? &*script : nullptr, tape, seed);
    if (!engine::Prefs::Save()) code = code ? code : 1;
    return code;
}

// Started with stderr closed, the game's first file would take its number and receive the log
// lines: the save file among them. /dev/null takes any standard number that is free.
void KeepStandardStreamsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDWR);
    }
}

}  // namespace

int Launch(int argc, char** argv) {
    InstallSignalHandlers();
    KeepStandardStreamsOpen();
    RegisterAll();
    Options options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    engine::Log::SetVerbose(options.verbose);
    try {
        return RunGame(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "isleheist: %s\n", e.what());
        return 1;
    }
}

}  // namespace app
