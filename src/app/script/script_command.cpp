#include "app/script/script_command.h"

#include <map>

#include "engine/math/float_text.h"

namespace app {
namespace {

std::map<std::string, CommandParser>& Commands() {
    static std::map<std::string, CommandParser> commands;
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

}  // namespace

void RegisterScriptCommand(std::string name, CommandParser parser) {
    Commands()[std::move(name)] = std::move(parser);
}

const CommandParser* FindScriptCommand(const std::string& name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second;
}

std::unique_ptr<ScriptCommand> InstantCommand(
    std::function<bool(engine::World&, std::string& error)> action) {
    return std::make_unique<Instant>(std::move(action));
}

bool ParseFloatArg(const std::string& text, float& out, std::string& error) {
    auto v = engine::ParseFloat(text);
    if (!v) {
        error = "\"" + text + "\" is not a number";
        return false;
    }
    out = *v;
    return true;
}

bool ParseIntArg(const std::string& text, int& out, std::string& error) {
    auto v = engine::ParseInt(text);
    if (!v) {
        error = "\"" + text + "\" is not a whole number";
        return false;
    }
    out = *v;
    return true;
}

}  // namespace app
