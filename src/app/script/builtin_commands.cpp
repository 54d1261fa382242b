/*
 * Registers two commands whose parsers check the words before the run and return an object that
 * Script::Tick later runs in its turn. The wait command keeps state between frames, while the log
 * command finishes in the frame it starts.
 */
#include "app/script/builtin_commands.h"

#include <cmath>
#include <optional>

#include "app/script/script_command.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace app {
namespace {

// Holds the script for a span of game time counted from the frame its turn comes.
class WaitCommand : public ScriptCommand {
public:
    explicit WaitCommand(float seconds) : seconds_(seconds) {}
    CommandStatus Run(engine::World& world, std::string&) override {
        double now = world.clock().time;
        // The deadline is set on the first Run, not at parsing. A following wait counts from the
        // frame in which this one finished, so any overshoot adds up.
        if (!until_) until_ = now + seconds_;
        // The tolerance absorbs rounding in the summed clock: a wait of 0.5 begun at 2.0 ends at
        // 2.4999995 instead of costing another frame. A wait of 0 ends at once.
        return now + 1e-6 >= *until_ ? CommandStatus::Done : CommandStatus::Running;
    }

private:
    float seconds_;
    std::optional<double> until_;
};

// Puts one space between words, whatever separated them in the script; spaces inside quotes
// survive. Leading empty words add nothing.
std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}

}  // namespace

void RegisterBuiltinCommands() {
    RegisterScriptCommand("wait", "SECONDS", "holds the script for SECONDS of game time",
                          [](const std::vector<std::string>& args,
                             std::string& error) -> std::unique_ptr<ScriptCommand> {
                              float seconds = 0;
                              if (args.size() != 1) {
                                  error = "needs SECONDS";
                                  return nullptr;
                              }
                              // NaN has already been refused here, so the comparison below is
                              // enough to settle the sign.
                              if (!ParseFloatArg(args[0], seconds, error)) return nullptr;
                              if (seconds < 0) {
                                  error = "SECONDS must not be negative";
                                  return nullptr;
                              }
                              return std::make_unique<WaitCommand>(seconds);
                          });
    // There is no argument check: a bare "log" is valid and writes only the prefix.
    RegisterScriptCommand("log", "TEXT...", "writes TEXT to the log; does not wait",
                          [](const std::vector<std::string>& args, std::string&) {
                              std::string text = Join(args);
                              return InstantCommand([text](engine::World&, std::string&) {
                                  engine::Log::Info("script: " + engine::Printable(text));
                                  return true;
                              });
                          });
}

}  // namespace app
