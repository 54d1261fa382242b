// Shared ground of the fuzz targets: the input as text, a quiet log, a game scene built from the
// test tiles, and a stop that libFuzzer reports as a crash with the input that caused it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/game_config.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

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

// A fresh configuration asset whose tile templates are the test scene's (game/game_scene.h),
// and an empty store in memory only, never written to disk.
inline void FreshGame() {
    engine::Log::Clear();
    engine::Prefs::Close();
    GameConfig::Unload();
    GameConfig::SetSource([] {
        auto vars = std::make_unique<GameConfig>();
        vars->gameMapEditor.tileTemplates = {"TestTile0", "TestTile1", "TestTile2",
                                             "TestTile3", "TestTile4", "TestTile5"};
        vars->gameMapEditor.garageTileTemplate = "TestTileGarage";
        return vars;
    });
}

}  // namespace fuzz
