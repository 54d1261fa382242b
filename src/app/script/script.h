// An input script for a headless run: parsed whole before the run, then run command by command
// after each frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_command.h"

namespace app {

class Script {
public:
    // Parses the file; on the first bad line returns nullopt with "FILE:LINE: message". A quit
    // signal ends a read that waits (a pipe nobody writes to) with nullopt too.
    static std::optional<Script> Load(const std::string& path, std::string& error);
    // Parses text as if read from `name` (tests).
    static std::optional<Script> Parse(const std::string& name, const std::string& text,
                                       std::string& error);

    // Runs the current command and those after it that finish at once. False once a command
    // failed (see Error()).
    bool Tick(engine::World& world);
    bool Finished() const { return next_ >= steps_.size(); }
    const std::string& Error() const { return error_; }
    // "FILE:LINE" of the command that is running (or would run next).
    std::string Where() const;

private:
    struct Step {
        int line;
        std::unique_ptr<ScriptCommand> command;
    };
    std::string name_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::string error_;
};

// Splits a line into words; "double quotes" keep spaces inside one word. nullopt when a quote
// is not closed.
std::optional<std::vector<std::string>> SplitWords(const std::string& line);

}  // namespace app
