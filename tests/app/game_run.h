// Runs the built game headless in a save folder of its own and reads what it dumped.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

struct GameRun {
    int code = -1;
    nlohmann::json state;  // the --dump-state object; null when stdout was not JSON
    std::string err;
};

// `saveDir` keeps the store between runs; `scriptText` becomes the --script file.
inline GameRun RunGameScript(const std::filesystem::path& saveDir, const std::string& scriptText,
                             const std::string& extraArgs = "") {
    const std::filesystem::path script = saveDir.parent_path() / "script.txt";
    const std::filesystem::path errFile = saveDir.parent_path() / "stderr.txt";
    std::ofstream(script) << scriptText;
    const std::string cmd = std::string(ISLEHEIST_BINARY) + " --headless --dump-state --seed 1" +
                            " --save-dir " + saveDir.string() + " --script " + script.string() +
                            " " + extraArgs + " 2>" + errFile.string();
    GameRun run;
    std::string out;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.state = nlohmann::json::parse(out, nullptr, false);
    if (run.state.is_discarded()) run.state = nullptr;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}
