// Runs the built game in a save folder of its own and reads what it printed. The error lines it
// logs count as the running test's own: they fail it unless it expects them.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/log_watch.h"

struct GameRun {
    int code = -1;
    std::string out;       // stdout only: the log goes to stderr
    nlohmann::json state;  // stdout as JSON (the --dump-state object); null when it is not JSON
    std::string err;
};

// Runs the game with `args` as they stand, stderr going to `errFile`. `env` goes before the
// command ("env -u DISPLAY").
inline GameRun RunGameWithoutSaveDir(const std::filesystem::path& errFile, const std::string& args,
                                     const std::string& env = "") {
    const std::string cmd = env + " " + ISLEHEIST_BINARY + " " + args + " 2>" + errFile.string();
    GameRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        run.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.state = nlohmann::json::parse(run.out, nullptr, false);
    if (run.state.is_discarded()) run.state = nullptr;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[error] "))
            test_log::ReportError("the game logged: " + line.substr(8));
    }
    return run;
}

// Runs the game with `args`; `saveDir` keeps the store between runs, stderr lands beside it.
inline GameRun RunGame(const std::filesystem::path& saveDir, const std::string& args,
                       const std::string& env = "") {
    return RunGameWithoutSaveDir(saveDir.parent_path() / "stderr.txt",
                                 "--save-dir " + saveDir.string() + " " + args, env);
}

// A headless run of `scriptText` as the --script file, dumping the state at exit.
inline GameRun RunGameScript(const std::filesystem::path& saveDir, const std::string& scriptText,
                             const std::string& extraArgs = "") {
    const std::filesystem::path script = saveDir.parent_path() / "script.txt";
    std::ofstream(script) << scriptText;
    return RunGame(
        saveDir, "--headless --dump-state --seed 1 --script " + script.string() + " " + extraArgs);
}
