// Isle Heist in the browser: the page (page/boot.js) hands in its URL's choices as command-line
// options, the save folder restored from IndexedDB and an input script fetched beside it; main()
// sets the game up and returns, and the browser's animation frames run it from then on.
#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_start.h"
#include "app/options.h"
#include "app/registrations.h"
#include "app/script/script.h"
#include "app/web/web_game.h"
#include "app/web/web_store.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_fonts.h"

namespace {

// The page's file system, as packed by the build (src/app/web/CMakeLists.txt).
constexpr const char* kAssetsFolder = "/assets";
constexpr const char* kFontsFolder = "/fonts";

// The fonts the content chose, as the build packed them: the same file names in the page's
// fonts folder, holding only the characters the game shows.
void UsePackedFonts() {
    std::vector<std::string> packed;
    for (const std::string& path : engine::UiFonts::Paths())
        packed.push_back(std::string(kFontsFolder) + "/" +
                         std::filesystem::path(path).filename().string());
    engine::UiFonts::SetPaths(std::move(packed));
}

app::web::WebStore the_store;
std::unique_ptr<app::web::WebGame> the_game;

int Start(int argc, char** argv) {
    app::RegisterAll();
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    engine::Log::SetVerbose(options.verbose);
    engine::Resources::SetFolder(kAssetsFolder);
    std::optional<app::Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = app::Script::Load(options.script, error);
        if (!script) {
            engine::Log::Error(error);
            return 2;
        }
    }
    const char* folder = options.benchRender ? app::web::kBenchFolder : app::web::kSaveFolder;
    if (std::string problem = the_store.Open(folder); !problem.empty()) {
        engine::Log::Error("page: " + problem);
        return 1;
    }
    std::uint64_t seed = options.seed.value_or(app::ClockSeed());
    app::PrepareGame(seed);
    UsePackedFonts();
    the_game = std::make_unique<app::web::WebGame>(options, std::move(script), the_store, seed);
    return the_game->Start() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Start(argc, argv);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("page: the game could not start: ") + e.what());
        return 1;
    }
}

// What the page calls (see page/boot.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* isleheist_dump_state() {
    static std::string dump;
    dump = the_game ? the_game->DumpState() : "{}";
    return dump.c_str();
}

EMSCRIPTEN_KEEPALIVE void isleheist_flush() {
    if (the_game) the_game->Flush();
}

EMSCRIPTEN_KEEPALIVE void isleheist_stop() {
    if (the_game) the_game->Stop();
}

EMSCRIPTEN_KEEPALIVE void isleheist_back() {
    if (the_game) the_game->Back();
}

EMSCRIPTEN_KEEPALIVE const char* isleheist_bounds_of(const char* path) {
    static std::string bounds;
    bounds = the_game ? the_game->BoundsOf(path) : "null";
    return bounds.c_str();
}
}
