// Shared ground of the fuzz targets: the input as text, a quiet log, a game scene built from the
// test tiles, and a stop that libFuzzer reports as a crash with the input that caused it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/game_config.h"
#include "core/test_services.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: printed, then stopped so the input is kept.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// The log stays quiet (a damaged record logs on every input) but keeps its lines.
inline void QuietLog() {
    engine::Log::SetEcho(false);
}

// A save folder of this process, in memory when the system has a memory file system: the store
// syncs every write to disk.
inline const std::filesystem::path& StoreFolder() {
    namespace fs = std::filesystem;
    static const fs::path folder =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("isleheist-fuzz-" + std::to_string(::getpid()));
    return folder;
}

// The input as the save folder's prefs.json, in a folder that holds nothing else.
inline void WriteStoreFile(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(StoreFolder());
    std::filesystem::create_directories(StoreFolder());
    std::ofstream(StoreFolder() / "prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A clear log and an empty store in memory only, never written to disk.
inline void FreshGame() {
    engine::Log::Clear();
    engine::Prefs::Close();
}

// A fresh configuration whose tile templates are the test scene's (game/game_scene.h), and the
// events, put into `world` as content would.
inline void PutServices(engine::World& world) {
    GameConfig vars;
    vars.gameMapEditor.tileTemplates = {"TestTile0", "TestTile1", "TestTile2",
                                        "TestTile3", "TestTile4", "TestTile5"};
    vars.gameMapEditor.garageTileTemplate = "TestTileGarage";
    PutTestServices(world, vars);
}

}  // namespace fuzz
