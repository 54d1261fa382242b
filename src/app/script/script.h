// An input script for a headless run: parsed whole before the run, then run command by command
// after each frame. A script is a small hand-written file: one longer than kMaxScriptBytes, or
// with a line longer than kMaxLineBytes, is refused without reading further.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_command.h"

namespace app {

inline constexpr std::size_t kMaxScriptBytes = 1 << 20;
inline constexpr std::size_t kMaxLineBytes = 4096;

class Script {
public:
    // Parses the file; on the first bad line returns nullopt with "FILE:LINE: message". A quit
    // signal ends a read that waits (a pipe nobody writes to) with nullopt too. A byte-order
    // mark at the start is skipped.
    static std::optional<Script> Load(const std::string& path, std::string& error);
    // Parses text as if read from `name` (tests).
    static std::optional<Script> Parse(const std::string& name, const std::string& text,
                                       std::string& error);

    // Runs the current command and those after it that finish at once. False once a command
    // failed (see Error()).
    bool Tick(engine::World& world);
    bool Finished() const { return next_ >= steps_.size(); }
    const std::string& Error() const { return error_; }
    // "FILE:LINE: message" for the command that is running (or would run next).
    std::string Report(const std::string& message) const;

private:
    struct Step {
        int line;
        std::unique_ptr<ScriptCommand> command;
    };
    int CurrentLine() const;

    std::string name_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::string error_;
};

// "FILE:LINE: message" as one printable line of the log's width: a long path gives up its start
// so that the line number and the message stay whole.
std::string LocatedMessage(const std::string& file, int line, const std::string& message);

// Splits a line into words; "double quotes" keep spaces inside one word. nullopt when a quote
// is not closed.
std::optional<std::vector<std::string>> SplitWords(const std::string& line);

}  // namespace app
