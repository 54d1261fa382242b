// The game's store over the engine's.
#include "core/game_store.h"

#include <stdexcept>

#include "core/game_services.h"
#include "engine/prefs/prefs.h"

// The members only pass calls on to engine::Prefs and the class holds no data, so every GameStore
// object works on the same store.
bool GameStore::IsOpen() const {
    return engine::Prefs::IsOpen();
}

bool GameStore::HasKey(std::string_view key) const {
    return engine::Prefs::HasKey(key);
}

std::string GameStore::GetString(std::string_view key) const {
    return engine::Prefs::GetString(key);
}

void GameStore::SetString(std::string_view key, std::string_view value) {
    engine::Prefs::SetString(key, value);
}

std::string GameStore::KeepDamaged(std::string_view key, std::string_view text) {
    return engine::Prefs::KeepDamaged(key, text);
}

GameStore& StoreOf(const engine::World& world) {
    GameStore* store = GameService<GameStore>(world);
    // Reached when GameService gives nullptr instead of stopping at its check; throwing here lets
    // callers use the reference untested.
    if (!store) throw std::logic_error("no save store in this world");
    return *store;
}
