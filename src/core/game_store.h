// The save store the game's records go to, as a game service of the world. It keeps the
// process's store (engine::Prefs, which the app opens on the save folder before the first scene
// and writes as the frames run); game code reaches it only through its world, StoreOf(world()).
#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

class GameStore {
public:
    // False while no folder is open (a store that failed to open keeps nothing).
    bool IsOpen() const;
    bool HasKey(std::string_view key) const;
    // "" for a missing key.
    std::string GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    // Keeps a damaged text aside (engine::Prefs::KeepDamaged); the key used, "" when dropped.
    std::string KeepDamaged(std::string_view key, std::string_view text);
};

// The store of the game in `world`. Without one (content did not put it in) that is a failed
// check, and in a release build a std::logic_error that abandons the calling callback.
GameStore& StoreOf(const engine::World& world);
