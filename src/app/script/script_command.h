// Commands of the headless runner's input scripts ("wait 0.5", "click HUD/Map", "coins 100").
// Each layer registers its own commands; a command is parsed before the run starts (a bad line
// stops the run with exit 2) and then runs frame by frame in its turn (a failure: exit 3).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

enum class CommandStatus { Running, Done, Failed };

class ScriptCommand {
public:
    virtual ~ScriptCommand() = default;
    // Called once per frame from the command's turn on, after the frame ran, until it returns
    // Done or Failed (then `error` says why).
    virtual CommandStatus Run(engine::World& world, std::string& error) = 0;
};

// Parses the words after the command name; returns nullptr and fills `error` when they do not
// parse.
using CommandParser = std::function<std::unique_ptr<ScriptCommand>(
    const std::vector<std::string>& args, std::string& error)>;

// `usage`: the arguments ("X Y SECONDS", "" for none); `summary`: what the command does and
// what it waits for, as --help lists it.
void RegisterScriptCommand(std::string name, std::string usage, std::string summary,
                           CommandParser parser);
const CommandParser* FindScriptCommand(const std::string& name);
// One line per registered command: name, arguments, summary.
std::string ScriptCommandHelp();

// A command that finishes in the frame it starts, running `action` once (it may fail).
std::unique_ptr<ScriptCommand> InstantCommand(
    std::function<bool(engine::World&, std::string& error)> action);

// Argument helpers for parsers: false (and `error` set) when the text is not a number; NaN and
// the infinities are not numbers here.
bool ParseFloatArg(const std::string& text, float& out, std::string& error);
bool ParseIntArg(const std::string& text, int& out, std::string& error);
// False (and `error` "needs <usage>") unless there are `min` to `max` words.
bool CheckArgCount(const std::vector<std::string>& args, std::size_t min, std::size_t max,
                   const char* usage, std::string& error);
// The optional word at `index`: seconds before a command gives up, `fallback` when absent.
bool ParseTimeoutArg(const std::vector<std::string>& args, std::size_t index, float fallback,
                     float& timeout, std::string& error);

}  // namespace app
