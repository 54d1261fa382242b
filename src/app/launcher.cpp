#include "app/launcher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <fcntl.h>

#include "app/autoplay/autoplay.h"
#include "app/desktop/desktop.h"
#include "app/desktop/host_paths.h"
#include "app/game_start.h"
#include "app/headless.h"
#include "app/hud_event_log.h"
#include "app/options.h"
#include "app/quit_signal.h"
#include "app/registrations.h"
#include "app/replay/tape_session.h"
#include "app/script/script.h"
#include "app/state/state_dump.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace app {
namespace {

// An interactive window shows the menu first; pictures and benchmarks show the game.
bool InteractiveHost(const Options& o) {
    return !o.headless && o.screenshot.empty() && !o.benchRender;
}

// The save folder's name under the user's data folder.
constexpr const char* kSaveFolderName = "isleheist";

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
    PrepareWorld(world, tape.Lang(options.lang), seed);
    WatchHudEvents(world);
    std::string error;
    if (!tape.Attach(world, options, {seed, StartScene(options, InteractiveHost(options))},
                     error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    world.LoadScene(tape.Scene(StartScene(options, InteractiveHost(options))));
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
    PrepareGame(seed);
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
    engine::Resources::SetFolder(DesktopAssetsFolder());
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
