#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

#include <CLI/CLI.hpp>

#include "app/script/script_command.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"

namespace app {
namespace {

// Values that are checked after parsing, so that every refusal names the accepted range. An
// option given with an empty value is refused, never taken for one left out.
struct RawValues {
    std::optional<std::string> seed, seconds, size, saveDir;
};

// Each message is one line of at most the log's width, whatever value it repeats.
std::optional<int> Refuse(const std::string& message) {
    std::fprintf(stderr, "%s\n", engine::Printable(message).c_str());
    return 2;
}

// The value as a refusal quotes it: cut, so the rest of the message stays in view.
std::string Quoted(const std::string& value) {
    return "\"" + engine::Printable(value, 40) + "\"";
}

// The whole text as a number; nullopt for a sign an unsigned type lacks, overflow or a rest.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no leading plus, so " 7" and "+7" fail at the first
    // character. "12x" yields 12 but stops before the end, which the next test refuses.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
    // The engine's reader also takes a leading '+', which the command line never did.
    std::optional<double> value =
        text.empty() || text[0] == '+' ? std::nullopt : engine::ParseDouble(text);
    if (!value || !std::isfinite(*value) || *value < 0 || *value > kMaxSeconds) return std::nullopt;
    return value;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    // Five digits at most keep stoi from overflowing: the largest side is 99999, which the range
    // test then refuses. The sizes are written before that test, so after a false result w and h
    // may hold refused values.
    static const std::regex pattern(R"(([0-9]{1,5})x([0-9]{1,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    auto inside = [](int side) { return side >= kMinPictureSide && side <= kMaxPictureSide; };
    return inside(w) && inside(h);
}

std::optional<int> CheckValues(const RawValues& raw, Options& o) {
    if (raw.seed) {
        o.seed = ParseWhole<std::uint64_t>(*raw.seed);
        if (!o.seed) {
            return Refuse("--seed: " + Quoted(*raw.seed) + " is not a whole number from 0 to " +
                          std::to_string(UINT64_MAX));
        }
    }
    if (raw.seconds) {
        o.seconds = ParseSeconds(*raw.seconds);
        if (!o.seconds) {
            return Refuse("--seconds: " + Quoted(*raw.seconds) + " is not a number from 0 to " +
                          std::to_string(static_cast<long long>(kMaxSeconds)));
        }
    }
    if (raw.size && !ParseSize(*raw.size, o.width, o.height)) {
        return Refuse("--size: " + Quoted(*raw.size) + " is not WxH with each side from " +
                      std::to_string(kMinPictureSide) + " to " + std::to_string(kMaxPictureSide) +
                      " (for example 720x1280)");
    }
    if (raw.saveDir) {
        if (raw.saveDir->empty()) return Refuse("--save-dir: the folder's name is empty");
        o.saveDir = *raw.saveDir;
    }
    return std::nullopt;
}

// CLI11's own refusals repeat what was typed: cut to one line like every other refusal. Help
// and the version are printed as they are.
int ExitFor(const CLI::App& cli, const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);
    Refuse(std::string(e.what()) + "; see --help");
    return 2;
}

std::optional<int> CheckCombinations(const Options& o) {
    // Since --replay has set headless by now, this also refuses --replay with --screenshot, and
    // the next test refuses it with --bench-render.
    if (o.headless && !o.screenshot.empty())
        return Refuse("--screenshot draws in a window; it cannot be used with --headless");
    if (o.headless && o.benchRender)
        return Refuse("--bench-render draws in a window; it cannot be used with --headless");
    if (!o.script.empty() && o.benchRender)
        return Refuse("--script drives play; it cannot be used with --bench-render");
    // A script also changes the game by its own commands, which no tape could carry.
    if (!o.record.empty() && !o.script.empty())
        return Refuse("--record takes a played run; a --script run repeats by itself");
    if (o.autoplay && !o.script.empty())
        return Refuse("--autoplay plays by itself; it takes no --script");
    if (!o.replay.empty() && !o.script.empty())
        return Refuse("--replay plays the tape's input; it takes no --script");
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Isle Heist: rob the islands, buy the sea."};
    RawValues raw;
    cli.set_version_flag("--version", std::string("isleheist ") + ISLEHEIST_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed frame time");
    cli.add_option("--fps", o.fps, "Frames per second of a headless run")
        ->check(CLI::Range(1, 1000))
        ->default_val(60);
    auto* seedOpt =
        cli.add_option("--seed", raw.seed, "Seed of the random source (default: the clock)");
    auto* secondsOpt = cli.add_option("--seconds", raw.seconds, "Game time to run, then exit");
    cli.add_option("--save-dir", raw.saveDir, "Folder of the save file (created when missing)");
    cli.add_option("--script", o.script, "Input script, one command a line (see below)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--dump-state", o.dumpState, "Print the game state as JSON on stdout at exit");
    cli.add_option("--lang", o.lang, "Language of the texts for this run")
        ->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--screenshot", o.screenshot, "Run --seconds, draw one frame, save it as PNG");
    cli.add_option("--size", raw.size, "Picture size of --screenshot, WxH (default 720x1280)");
    cli.add_flag("--bench-render", o.benchRender, "Measure frame times of the game in play");
    cli.add_option("--bench-scene", o.benchScene, "Scene of --bench-render")
        ->check(CLI::IsMember({"play", "stress", "stress-drift", "floor"}));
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
    cli.add_flag("--verbose", o.verbose, "Write the debug lines to the log too");
    cli.footer("Script commands:\n" + ScriptCommandHelp());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return ExitFor(cli, e);
    }
    if (auto code = CheckValues(raw, o)) return code;
    if (!o.replay.empty()) o.headless = true;
    return CheckCombinations(o);
}

}  // namespace app
