// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    int fps = 60;
    std::optional<std::uint64_t> seed;
    std::optional<double> seconds;
    std::string saveDir;  // empty: the default folder
    std::string script;
    bool dumpState = false;
    std::string lang;  // "zh" or "en"; empty keeps the authored language
    std::string screenshot;
    int width = 720, height = 1280;
    bool benchRender = false;
    std::string record;  // tape file to write the run's input to
    std::string replay;  // tape file to play back headless
    bool autoplay = false;
    bool playOn = false;  // the bot goes on after the plan
    // What --bench-render measures: "play", "stress" or "stress-drift".
    std::string benchScene = "play";
    bool gles = false;     // an OpenGL ES 3.0 context, as a phone has
    std::string start;     // "menu" or "game"; empty: the menu only in an interactive window
    bool verbose = false;  // debug lines in the log
};

// Limits of the values the command line accepts; the messages for bad values name them.
inline constexpr double kMaxSeconds = 1e7;
inline constexpr int kMinPictureSide = 1, kMaxPictureSide = 8192;

// Parses argv. Returns an exit code when the program should stop at once (--help and
// --version: 0; an unknown option or a bad value: 2, with the message printed). The help lists
// the script commands, so they must be registered first.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace app
