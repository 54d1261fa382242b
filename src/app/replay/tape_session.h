// The tape of one run: --replay loads it before anything starts and the run begins from what it
// holds (seed, language, a copy of the save in a folder of its own, so the player's save is never
// touched); --record writes it from the first frame on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/replay/input_tape.h"

namespace engine {
class World;
}

namespace app {

class TapeSession {
public:
    TapeSession() = default;
    TapeSession(const TapeSession&) = delete;
    TapeSession& operator=(const TapeSession&) = delete;
    ~TapeSession();

    // Reads the --replay tape; false with "FILE:LINE: message" in `error`.
    bool Load(const Options& options, std::string& error);
    std::uint64_t Seed(std::uint64_t chosen) const;
    std::string Scene(const std::string& chosen) const;
    std::string Lang(const std::string& chosen) const;
    // Opens the store: the tape's copy of the save when replaying, else `folder`. Returns ""
    // or what went wrong, as engine::Prefs::Open.
    std::string OpenStore(const std::filesystem::path& folder);
    struct Begin {
        std::uint64_t seed;
        std::string scene;
    };
    // Starts taping into `world`'s input step; false when the --record file cannot be written.
    bool Attach(engine::World& world, const Options& options, const Begin& begin,
                std::string& error);
    // Stops taping; false when the --record file could not be written whole.
    bool Detach(engine::World& world);
    TapePlayer* Player() { return player_ ? &*player_ : nullptr; }

private:
    std::optional<TapePlayer> player_;
    std::optional<TapeRecorder> recorder_;
    std::filesystem::path replayFolder_;
};

}  // namespace app
