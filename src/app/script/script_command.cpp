/*
 * Keeps a table from command name to usage, summary and parser, and supplies the helpers that
 * parsers share. Registration fills the table, lookup hands out the stored parser, and the help
 * text walks the same table, so a command is listed exactly when it can be found. The argument
 * helpers answer with a bool and an error text, so a parser can give up at the first false.
 */
#include "app/script/script_command.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/math/float_text.h"

namespace app {
namespace {

struct Registered {
    std::string usage, summary;
    CommandParser parser;
};

// Built on the first call, so registering works even while other static objects are being set up.
// The sorted keys put the help in name order.
std::map<std::string, Registered>& Commands() {
    static std::map<std::string, Registered> commands;
    return commands;
}

class Instant : public ScriptCommand {
public:
    explicit Instant(std::function<bool(engine::World&, std::string&)> action)
        : action_(std::move(action)) {}
    CommandStatus Run(engine::World& world, std::string& error) override {
        return action_(world, error) ? CommandStatus::Done : CommandStatus::Failed;
    }

private:
    std::function<bool(engine::World&, std::string&)> action_;
};

// Stores a parsed argument, or says what `text` is not.
template <class T>
bool TakeParsed(std::optional<T> value, const std::string& text, const char* kind, T& out,
                std::string& error) {
    // On failure `out` keeps its old value.
    if (!value) {
        error = "\"" + text + "\" is not " + kind;
        return false;
    }
    out = *value;
    return true;
}

}  // namespace

void RegisterScriptCommand(std::string name, std::string usage, std::string summary,
                           CommandParser parser) {
    // Registering a name again replaces its entry.
    Commands()[std::move(name)] = {std::move(usage), std::move(summary), std::move(parser)};
}

// The pointer leads into the table; std::map keeps its elements in place, so later registrations
// do not invalidate it.
const CommandParser* FindScriptCommand(const std::string& name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second.parser;
}

std::string ScriptCommandHelp() {
    std::string help;
    for (const auto& [name, command] : Commands()) {
        std::string head = "  " + name + (command.usage.empty() ? "" : " " + command.usage);
        // Pads to 34 characters, or by one space when the head is longer: a head of 40 grows to
        // 41, so the summary never touches the usage.
        head.resize(std::max<std::size_t>(head.size() + 1, 34), ' ');
        help += head + command.summary + "\n";
    }
    return help;
}

std::unique_ptr<ScriptCommand> InstantCommand(
    std::function<bool(engine::World&, std::string& error)> action) {
    return std::make_unique<Instant>(std::move(action));
}

bool ParseFloatArg(const std::string& text, float& out, std::string& error) {
    std::optional<float> value = engine::ParseFloat(text);
    if (value && !std::isfinite(*value)) value.reset();
    return TakeParsed(value, text, "a number", out, error);
}

bool ParseIntArg(const std::string& text, int& out, std::string& error) {
    return TakeParsed(engine::ParseInt(text), text, "a whole number", out, error);
}

bool CheckArgCount(const std::vector<std::string>& args, std::size_t min, std::size_t max,
                   const char* usage, std::string& error) {
    if (args.size() >= min && args.size() <= max) return true;
    error = std::string("needs ") + usage;
    return false;
}

bool ParseTimeoutArg(const std::vector<std::string>& args, std::size_t index, float fallback,
                     float& timeout, std::string& error) {
    // Stored first, so that an absent word counts as success.
    timeout = fallback;
    if (args.size() <= index) return true;
    if (!ParseFloatArg(args[index], timeout, error)) return false;
    if (!std::isfinite(timeout) || timeout <= 0) {
        error = "TIMEOUT must be a positive number of seconds";
        return false;
    }
    return true;
}

}  // namespace app
