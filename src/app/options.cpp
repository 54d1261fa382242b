#include "app/options.h"

#include <cstdio>
#include <regex>

#include <CLI/CLI.hpp>

namespace app {
namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
    static const std::regex pattern(R"(([1-9][0-9]{1,4})x([1-9][0-9]{1,4}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w <= 8192 && h <= 8192;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Isle Heist: rob the islands, buy the sea."};
    cli.set_version_flag("--version", std::string("isleheist ") + ISLEHEIST_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed frame time");
    cli.add_option("--fps", o.fps, "Frames per second of a headless run")
        ->check(CLI::Range(1, 1000))
        ->default_val(60);
    std::uint64_t seed = 0;
    auto* seedOpt =
        cli.add_option("--seed", seed, "Seed of the random source (default: the clock)");
    double seconds = 0;
    auto* secondsOpt = cli.add_option("--seconds", seconds, "Game time to run, then exit")
                           ->check(CLI::Range(0.0, 1e7));
    cli.add_option("--save-dir", o.saveDir, "Folder of the save file (created when missing)");
    cli.add_option("--script", o.script, "Input script for a headless run")
        ->check(CLI::ExistingFile);
    cli.add_flag("--dump-state", o.dumpState, "Print the game state as JSON on stdout at exit");
    cli.add_option("--lang", o.lang, "Language of the texts for this run")
        ->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--screenshot", o.screenshot, "Run --seconds, draw one frame, save it as PNG");
    std::string size;
    cli.add_option("--size", size, "Picture size of --screenshot, WxH (default 720x1280)");
    cli.add_flag("--bench-render", o.benchRender, "Measure frame times of the game in play");
    cli.add_option("--bench-scene", o.benchScene, "Scene of --bench-render")
        ->check(CLI::IsMember({"play", "stress", "stress-drift"}));
    cli.add_flag("--gles", o.gles, "Draw with OpenGL ES 3.0 instead of the desktop core profile");
    auto* autoplay =
        cli.add_flag("--autoplay", o.autoplay, "Let a bot play with the stick, as a player would");
    cli.add_flag("--play-on", o.playOn, "With --autoplay: go on playing once the plan is done")
        ->needs(autoplay);
    auto* record = cli.add_option("--record", o.record, "Write the seed and every frame's input");
    cli.add_option("--replay", o.replay,
                   "Play a --record tape back headless, from the save it began with (the save "
                   "folder is left alone)")
        ->check(CLI::ExistingFile)
        ->excludes(record)
        ->excludes(autoplay)
        ->excludes(seedOpt)
        ->excludes(secondsOpt);
    cli.add_option("--start", o.start, "Scene to start in: menu or game")
        ->check(CLI::IsMember({"menu", "game"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (*seedOpt) o.seed = seed;
    if (*secondsOpt) o.seconds = seconds;
    if (!size.empty() && !ParseSize(size, o.width, o.height)) {
        std::fprintf(stderr, "--size: \"%s\" is not WxH (for example 720x1280)\n", size.c_str());
        return 2;
    }
    if (!o.replay.empty()) o.headless = true;
    if (!o.record.empty() && !o.script.empty()) {
        // A script also changes the game by its own commands, which no tape could carry.
        std::fprintf(stderr, "--record takes a played run; a --script run repeats by itself\n");
        return 2;
    }
    if (o.autoplay && !o.script.empty()) {
        std::fprintf(stderr, "--autoplay plays by itself; it takes no --script\n");
        return 2;
    }
    if (!o.replay.empty() && !o.script.empty()) {
        std::fprintf(stderr, "--replay plays the tape's input; it takes no --script\n");
        return 2;
    }
    if (!o.script.empty() && !o.headless && o.screenshot.empty()) {
        std::fprintf(stderr, "--script needs --headless or --screenshot\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
