// The engine's log: info, warning and error lines to stderr, kept in memory for tests to read.
// Debug lines are for developers: dropped unless verbose. A line that cannot be written (stderr
// closed or gone) is lost, never a reason to stop.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Lines written since the last Clear (at most the last few thousand).
    static const std::vector<LogLine>& Lines();
    static void Clear();
    // True when some kept line of that level contains the text.
    static bool Contains(LogLevel level, std::string_view text);
    // Silences the stderr echo (tests); lines are still kept.
    static void SetEcho(bool echo);
    // Whether debug lines are written and kept (off by default).
    static void SetVerbose(bool verbose);
    static bool Verbose();
    // Called with every line as it is written, whatever Clear does later (tests watch errors).
    static void SetObserver(std::function<void(const LogLine&)> observer);
};

// `text` made fit for a log line: control bytes written as \x0a and the like, and anything
// after the first `maxChars` bytes left out with a note of how much, so a damaged record or a
// stray binary line can neither flood the log nor garble the terminal.
std::string Printable(std::string_view text, std::size_t maxChars = 200);

// Runs one engine callback; an exception is logged as an error and abandons only that callback.
template <class F>
void Guarded(std::string_view what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + ": unknown error");
    }
}

}  // namespace engine
