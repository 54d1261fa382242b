/*
 * Each log line passes through one function, which drops debug lines unless verbose is on, keeps
 * the rest in a bounded list, shows them to an observer and then echoes them to stderr. One
 * process-wide state holds the list, the switches and the observer. No lock guards that state, so
 * calls from several threads need outside ordering.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kKeptLines = 4000;

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
    bool verbose = false;
    std::function<void(const LogLine&)> observer;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (level == LogLevel::Debug && !s.verbose) return;
    // At 4000 lines the oldest 2000 go at once, so the cost of shifting the vector falls on one
    // write in 2000 instead of on each.
    if (s.lines.size() >= kKeptLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.observer) s.observer(s.lines.back());
    if (s.echo) {
        // A string_view need not end in a zero byte, so the length is passed along with the
        // pointer.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()),
                     text.data());
    }
}

const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}

void Log::Clear() {
    State().lines.clear();
}

bool Log::Contains(LogLevel level, std::string_view text) {
    for (const LogLine& line : State().lines) {
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}

void Log::SetVerbose(bool verbose) {
    State().verbose = verbose;
}

bool Log::Verbose() {
    return State().verbose;
}

void Log::SetObserver(std::function<void(const LogLine&)> observer) {
    State().observer = std::move(observer);
}

std::string Printable(std::string_view text, std::size_t maxChars) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < maxChars; ++i) {
        // Unsigned, because bytes from 0x80 up would be negative where char is signed and would be
        // escaped as control bytes.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (text.size() > maxChars)
        out += "... (" + std::to_string(text.size() - maxChars) + " more bytes)";
    return out;
}

}  // namespace engine
