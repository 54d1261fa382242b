// The UI commands of input scripts: click, tap, back, wait-until, stick, key, drag.
#include "app/script/ui_commands.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "app/script/script_command.h"
#include "engine/input/back_action.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_script.h"

namespace app {
namespace {

using Args = std::vector<std::string>;

// Starts scripted input once (which may fail, as a tap on nothing), then holds the script until
// that input has played out.
class InputCommand : public ScriptCommand {
public:
    using Start = std::function<bool(engine::World&, std::string& error)>;
    explicit InputCommand(Start start) : start_(std::move(start)) {}
    // The first call starts the input and reports Running even if it is brief, so the script is
    // held for at least one more frame. Later calls ask whether scripted input is still playing in
    // this world, a question about the world and not about this command alone.
    CommandStatus Run(engine::World& world, std::string& error) override {
        if (start_) {
            const bool started = start_(world, error);
            // The emptied function doubles as the mark that the input has started; without this,
            // the next frame would start it again.
            start_ = nullptr;
            return started ? CommandStatus::Running : CommandStatus::Failed;
        }
        return engine::ScriptInputBusy(world) ? CommandStatus::Running : CommandStatus::Done;
    }

private:
    Start start_;
};

// Input that always starts.
InputCommand::Start Always(std::function<void(engine::World&)> start) {
    return [start = std::move(start)](engine::World& world, std::string&) {
        start(world);
        return true;
    };
}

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
    // The path is copied into the action because `args` does not outlive parsing. It is looked up
    // only when the command's turn comes, so a script may name objects that do not exist yet at
    // parse time, and a wrong path fails the run, not the parse.
    return InstantCommand([path = args[0]](engine::World& world, std::string& problem) {
        return engine::ClickPath(world, path, problem);
    });
}

std::unique_ptr<ScriptCommand> ParseTap(const Args& args, std::string& error) {
    if (args.size() != 1) {
        error = "needs PATH";
        return nullptr;
    }
    // Unlike click, this goes through InputCommand, so the following command waits until the tap
    // has played out.
    return std::make_unique<InputCommand>(
        [path = args[0]](engine::World& world, std::string& problem) {
            std::string covered;
            if (!engine::TapPath(world, path, covered, problem)) return false;
            // A covered target is only worth a warning: the tap has started and the command
            // carries on. Only a false result from TapPath fails it.
            if (!covered.empty())
                engine::Log::Warning("tap " + engine::Printable(path) + ": covered by " + covered);
            return true;
        });
}

// Waits, frame by frame, until the object at PATH is active (found by a global find) or not.
class WaitUntilCommand : public ScriptCommand {
public:
    WaitUntilCommand(std::string path, bool active, float timeout)
        : path_(std::move(path)), active_(active), timeout_(timeout) {}
    CommandStatus Run(engine::World& world, std::string& error) override {
        // A negative start means the command has not run yet. The timeout therefore counts from
        // its turn in the script, not from the start of the run.
        if (start_ < 0) start_ = world.clock().time;
        // The find takes no world, so its result counts only while `world` is the current one.
        // Otherwise the object is treated as not found, which satisfies a wait for "inactive".
        const bool found =
            engine::World::CurrentOrNull() == &world && engine::GameObject::Find(path_) != nullptr;
        // Tested before the timeout, so a state reached in the very frame the time runs out still
        // succeeds, and a timeout of 0 gives exactly one look.
        if (found == active_) return CommandStatus::Done;
        // With a timeout of 10 begun at 3.0, the command still waits at 12.9 and fails in the
        // first frame at or past 13.0.
        if (world.clock().time - start_ < timeout_) return CommandStatus::Running;
        error = path_ + " did not become " + (active_ ? "active" : "inactive") + " within " +
                engine::FormatFloat(timeout_) + " s";
        return CommandStatus::Failed;
    }

private:
    std::string path_;
    bool active_;
    float timeout_;
    double start_ = -1;
};

std::unique_ptr<ScriptCommand> ParseWaitUntil(const Args& args, std::string& error) {
    constexpr float kDefaultTimeout = 10;
    // The count is checked first, so args[1] exists when it is compared. The state word must match
    // exactly; "Active" is refused.
    if (args.size() < 2 || args.size() > 3 || (args[1] != "active" && args[1] != "inactive")) {
        error = "needs PATH active|inactive [TIMEOUT]";
        return nullptr;
    }
    float timeout = kDefaultTimeout;
    // The third word is parsed only when present; otherwise the default stays.
    if (args.size() == 3 && !ParseFloatArg(args[2], timeout, error)) return nullptr;
    if (timeout < 0) {
        error = "TIMEOUT must not be negative";
        return nullptr;
    }
    return std::make_unique<WaitUntilCommand>(args[0], args[1] == "active", timeout);
}

std::unique_ptr<ScriptCommand> ParseBack(const Args& args, std::string& error) {
    if (!args.empty()) {
        error = "takes no arguments";
        return nullptr;
    }
    return InstantCommand([](engine::World& world, std::string&) {
        // Triggers the back action directly, without feeding a key event, so there is no input to
        // wait for and the next command can run in the same frame.
        world.Service<engine::BackAction>().Trigger();
        return true;
    });
}

std::unique_ptr<ScriptCommand> ParseStick(const Args& args, std::string& error) {
    std::vector<float> v;
    if (!ParseNumbers(args, 3, "X Y SECONDS", v, error)) return nullptr;
    // The numbers are captured by value, since `v` is gone when the command runs. X and Y are
    // passed on without a range check here.
    return std::make_unique<InputCommand>(Always([v](engine::World& world) {
        engine::HoldStick(world, {v[0], v[1]}, v[2]);
    }));
}

// The keys that walk, by the names a script gives them.
std::optional<engine::KeyCode> WalkingKey(const std::string& name) {
    using engine::KeyCode;
    // Names are compared exactly and in lower case. A key added here also has to be added to the
    // usage texts in ParseKey and in the registration below.
    static constexpr std::pair<std::string_view, KeyCode> kKeys[] = {
        {"w", KeyCode::W},       {"a", KeyCode::A},        {"s", KeyCode::S},
        {"d", KeyCode::D},       {"up", KeyCode::Up},      {"down", KeyCode::Down},
        {"left", KeyCode::Left}, {"right", KeyCode::Right}};
    for (const auto& [word, key] : kKeys) {
        if (name == word) return key;
    }
    return std::nullopt;
}

std::unique_ptr<ScriptCommand> ParseKey(const Args& args, std::string& error) {
    // A wrong word count is folded into "no key", so both mistakes give the same usage message,
    // and args[0] is read only when it exists.
    std::optional<engine::KeyCode> key = args.size() == 2 ? WalkingKey(args[0]) : std::nullopt;
    float seconds = 0;
    if (!key) {
        error = "needs w|a|s|d|up|down|left|right SECONDS";
        return nullptr;
    }
    // Two words are certain by now, because `key` is set only in that case.
    if (!ParseFloatArg(args[1], seconds, error)) return nullptr;
    if (seconds < 0) {
        error = "SECONDS must not be negative";
        return nullptr;
    }
    return std::make_unique<InputCommand>(Always(
        [key = *key, seconds](engine::World& world) { engine::HoldKey(world, key, seconds); }));
}

std::unique_ptr<ScriptCommand> ParseDrag(const Args& args, std::string& error) {
    std::vector<float> v;
    if (!ParseNumbers(args, 5, "X1 Y1 X2 Y2 SECONDS", v, error)) return nullptr;
    // "100 200 300 200 0.5" drags from (100, 200) to (300, 200) in half a second; a duration of 0
    // is accepted.
    return std::make_unique<InputCommand>(Always([v](engine::World& world) {
        engine::DragPointer(world, {v[0], v[1]}, {v[2], v[3]}, v[4]);
    }));
}

}  // namespace

// Has to run before a script is parsed, because ParseLine looks names up at that point and refuses
// unknown ones. The usage strings here are separate from those in the parsers' error messages, so
// a changed argument list must be edited in both places.
void RegisterUiCommands() {
    RegisterScriptCommand("click", "PATH",
                          "clicks the active button at the object path PATH; does not wait",
                          ParseClick);
    RegisterScriptCommand("tap", "PATH",
                          "taps the screen over the object at PATH and waits for the release",
                          ParseTap);
    RegisterScriptCommand("back", "", "presses back (Esc), closing the top panel; does not wait",
                          ParseBack);
    RegisterScriptCommand("wait-until", "PATH active|inactive [TIMEOUT]",
                          "waits until the object at PATH is (in)active; fails after TIMEOUT",
                          ParseWaitUntil);
    RegisterScriptCommand("stick", "X Y SECONDS",
                          "holds the stick at (X, Y) and waits until SECONDS have passed",
                          ParseStick);
    RegisterScriptCommand("key", "w|a|s|d|up|down|left|right SECONDS",
                          "holds the key down as the keyboard would and waits until SECONDS "
                          "have passed",
                          ParseKey);
    RegisterScriptCommand("drag", "X1 Y1 X2 Y2 SECONDS",
                          "drags the pointer in screen pixels over SECONDS and waits for the end",
                          ParseDrag);
}

}  // namespace app
