// The built game started in the background, for tests that signal or kill it mid-run.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

class SpawnedGame {
public:
    // Starts `ISLEHEIST_BINARY args` with stderr going to `errFile`.
    SpawnedGame(const std::string& args, std::filesystem::path errFile)
        : errFile_(std::move(errFile)) {
        const std::string cmd =
            "exec " + std::string(ISLEHEIST_BINARY) + " " + args + " 2>" + errFile_.string();
        const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
    }
    ~SpawnedGame() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    SpawnedGame(const SpawnedGame&) = delete;
    SpawnedGame& operator=(const SpawnedGame&) = delete;

    std::string Err() const {
        std::ifstream in(errFile_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Waits until stderr holds `text`; false after `seconds`.
    bool WaitForErr(const std::string& text, double seconds) const {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (Err().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Waits until the game catches `signal` (its handler is installed); false after `seconds`.
    bool WaitForHandler(int signal, double seconds) const {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!Catches(signal)) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // The exit code (128 + N for a death by signal N), or -1 when it still runs after `seconds`.
    int WaitForExit(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    bool Catches(int signal) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("SigCgt:"))
                return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
        }
        return false;
    }

    std::filesystem::path errFile_;
    pid_t pid_ = -1;
    bool exited_ = false;
};
