#include "app/script/script.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "app/quit_signal.h"
#include "engine/log/log.h"

namespace app {
namespace {

// Uses errno, so it has to be called straight after the open or read that failed.
std::string ReadProblem(const std::string& path) {
    if (QuitRequested()) return path + ": reading " + QuitReason();
    return path + ": cannot be read (" + std::strerror(errno) + ")";
}

constexpr std::size_t kMessageBytes = 200;
constexpr std::size_t kLeastPathBytes = 40;  // room for the end of the path, a file name
constexpr std::size_t kNoteBytes = 25;       // "... (N more bytes)"
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The stream library retries reads that a signal interrupts, which would leave a quit signal
// unanswered while a pipe stays silent; plain reads give up. Reading stops one byte past the
// longest script, so an endless file (/dev/zero) costs no more than that.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
    int fd = QuitRequested() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ReadProblem(path);
        return false;
    }
    char buffer[4096];
    ssize_t n = 0;
    while (text.size() <= kMaxScriptBytes && (n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR || QuitRequested()) {
            error = ReadProblem(path);
            break;
        }
    }
    ::close(fd);
    if (n < 0) return false;
    if (text.size() > kMaxScriptBytes) {
        error = engine::Printable(path) + ": longer than " + std::to_string(kMaxScriptBytes >> 20) +
                " MB, which no script is";
        return false;
    }
    return true;
}

// nullptr with `problem` empty for a blank or comment line.
std::unique_ptr<ScriptCommand> ParseLine(const std::string& line, std::string& problem) {
    std::optional<std::vector<std::string>> words = SplitWords(line);
    if (!words) {
        problem = "a quote is not closed";
        return nullptr;
    }
    // Only a first word starting with # makes a comment: "log a # b" still logs "a # b".
    if (words->empty() || words->front().starts_with("#")) return nullptr;
    const std::string& name = words->front();
    const CommandParser* parser = FindScriptCommand(name);
    if (!parser) {
        problem = "unknown command \"" + name + "\"";
        return nullptr;
    }
    auto command = (*parser)({words->begin() + 1, words->end()}, problem);
    // The prefix also makes `problem` non-empty whenever a parser returns nothing, which is how
    // Parse tells a failure from a blank line.
    if (!command) problem = name + ": " + problem;
    return command;
}

// `message` made printable, at most `shown` of its bytes and the note of what is left out. Escaping
// control bytes makes a text up to four times longer: then fewer bytes are shown, so that the
// path keeps its room.
std::string FittedMessage(const std::string& message, std::size_t shown) {
    const std::size_t budget = shown + kNoteBytes;
    std::string text = engine::Printable(message, shown);
    while (text.size() > budget && shown > 0) {
        shown -= std::min(shown, std::max<std::size_t>(1, (text.size() - budget) / 4));
        text = engine::Printable(message, shown);
    }
    return text;
}

}  // namespace

std::string LocatedMessage(const std::string& file, int line, const std::string& message) {
    std::string tail(1, ':');  // built up piecewise: g++ 12 warns falsely on ":" + string
    tail += std::to_string(line);
    tail += ": ";
    // The message leaves the path its least room, so that even a message of escaped bytes keeps
    // the file's name in view and the whole line within the log's width.
    tail += FittedMessage(message, kMessageBytes - kLeastPathBytes - kNoteBytes - tail.size());
    std::string path = engine::Printable(file, file.size());
    const std::size_t room = kMessageBytes - tail.size();
    if (path.size() > room) path = "..." + path.substr(path.size() - (room - 3));
    return path + tail;
}

// A quote switches quoting on or off anywhere in a word and is itself dropped, so "a b"c is the
// one word a bc. Setting inWord at the quote lets "" stand for an empty word. Treating \r as a
// space accepts files with CRLF line ends.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(word);
    return words;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadWholeFile(path, text, error)) return std::nullopt;
    return Parse(path, text, error);
}

std::optional<Script> Script::Parse(const std::string& name, const std::string& text,
                                    std::string& error) {
    Script script;
    script.name_ = name;
    std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                              : text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string problem;
        std::unique_ptr<ScriptCommand> command;
        if (line.size() > kMaxLineBytes) {
            problem = "longer than " + std::to_string(kMaxLineBytes) + " bytes, which no line is";
        } else {
            command = ParseLine(line, problem);
        }
        if (!problem.empty()) {
            // The line may hold anything, even binary bytes: the message must stay one line.
            error = LocatedMessage(name, number, problem);
            return std::nullopt;
        }
        if (command) script.steps_.push_back({number, std::move(command)});
    }
    return script;
}

bool Script::Tick(engine::World& world) {
    while (next_ < steps_.size()) {
        std::string problem;
        CommandStatus status = steps_[next_].command->Run(world, problem);
        if (status == CommandStatus::Running) return true;
        if (status == CommandStatus::Failed) {
            error_ = Report(problem);
            return false;
        }
        ++next_;
    }
    return true;
}

int Script::CurrentLine() const {
    if (next_ < steps_.size()) return steps_[next_].line;
    return steps_.empty() ? 0 : steps_.back().line;
}

std::string Script::Report(const std::string& message) const {
    return LocatedMessage(name_, CurrentLine(), message);
}

}  // namespace app
