#include "app/script/ui_commands.h"

#include <functional>

#include "app/script/script_command.h"
#include "engine/ui/ui_script.h"

namespace app {
namespace {

using Args = std::vector<std::string>;

// Starts scripted input once, then holds the script until that input has played out.
class InputCommand : public ScriptCommand {
public:
    explicit InputCommand(std::function<void(engine::World&)> start) : start_(std::move(start)) {}
    CommandStatus Run(engine::World& world, std::string&) override {
        if (start_) {
            start_(world);
            start_ = nullptr;
            return CommandStatus::Running;
        }
        return engine::ScriptInputBusy(world) ? CommandStatus::Running : CommandStatus::Done;
    }

private:
    std::function<void(engine::World&)> start_;
};

// Parses exactly `count` numbers; the last one is a duration and must not be negative.
bool ParseNumbers(const Args& args, std::size_t count, const char* usage, std::vector<float>& out,
                  std::string& error) {
    if (args.size() != count) {
        error = std::string("needs ") + usage;
        return false;
    }
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!ParseFloatArg(args[i], out[i], error)) return false;
    }
    if (out.back() < 0) {
        error = "SECONDS must not be negative";
        return false;
    }
    return true;
}

std::unique_ptr<ScriptCommand> ParseClick(const Args& args, std::string& error) {
    if (args.size() != 1) {
        error = "needs PATH";
        return nullptr;
    }
    std::string path = args[0];
    return InstantCommand([path](engine::World& world, std::string& problem) {
        return engine::ClickPath(world, path, problem);
    });
}

std::unique_ptr<ScriptCommand> ParseStick(const Args& args, std::string& error) {
    std::vector<float> v;
    if (!ParseNumbers(args, 3, "X Y SECONDS", v, error)) return nullptr;
    return std::make_unique<InputCommand>([v](engine::World& world) {
        engine::HoldStick(world, {v[0], v[1]}, v[2]);
    });
}

std::unique_ptr<ScriptCommand> ParseDrag(const Args& args, std::string& error) {
    std::vector<float> v;
    if (!ParseNumbers(args, 5, "X1 Y1 X2 Y2 SECONDS", v, error)) return nullptr;
    return std::make_unique<InputCommand>([v](engine::World& world) {
        engine::DragPointer(world, {v[0], v[1]}, {v[2], v[3]}, v[4]);
    });
}

}  // namespace

void RegisterUiCommands() {
    RegisterScriptCommand("click", "PATH",
                          "clicks the active button at the object path PATH; does not wait",
                          ParseClick);
    RegisterScriptCommand("stick", "X Y SECONDS",
                          "holds the stick at (X, Y) and waits until SECONDS have passed",
                          ParseStick);
    RegisterScriptCommand("drag", "X1 Y1 X2 Y2 SECONDS",
                          "drags the pointer in screen pixels over SECONDS and waits for the end",
                          ParseDrag);
}

}  // namespace app
