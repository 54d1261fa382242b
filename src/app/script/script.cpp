#include "app/script/script.h"

#include <fstream>
#include <sstream>

namespace app {

std::vector<std::string> SplitWords(const std::string& line) {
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
    if (inWord) words.push_back(word);
    return words;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(path, text.str(), error);
}

std::optional<Script> Script::Parse(const std::string& name, const std::string& text,
                                    std::string& error) {
    Script script;
    script.name_ = name;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0].starts_with("#")) continue;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        const CommandParser* parser = FindScriptCommand(words[0]);
        if (!parser) {
            error = where + "unknown command \"" + words[0] + "\"";
            return std::nullopt;
        }
        std::string problem;
        auto command = (*parser)({words.begin() + 1, words.end()}, problem);
        if (!command) {
            error = where + words[0] + ": " + problem;
            return std::nullopt;
        }
        script.steps_.push_back({number, std::move(command)});
    }
    return script;
}

bool Script::Tick(engine::World& world) {
    while (next_ < steps_.size()) {
        std::string problem;
        CommandStatus status = steps_[next_].command->Run(world, problem);
        if (status == CommandStatus::Running) return true;
        if (status == CommandStatus::Failed) {
            error_ = Where() + ": " + problem;
            return false;
        }
        ++next_;
    }
    return true;
}

std::string Script::Where() const {
    int line =
        next_ < steps_.size() ? steps_[next_].line : (steps_.empty() ? 0 : steps_.back().line);
    return name_ + ":" + std::to_string(line);
}

}  // namespace app
