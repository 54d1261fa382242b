// Stored as "1" or "0"; any other text reads as on, as the sound choice does.
#include "player/shake_setting.h"

#include "core/game_store.h"

namespace {

constexpr const char* kKey = "shakeOn";

}  // namespace

namespace ShakeSetting {

bool IsOn(const engine::World& world) {
    return StoreOf(world).GetString(kKey) != "0";
}

void Set(const engine::World& world, bool on) {
    StoreOf(world).SetString(kKey, on ? "1" : "0");
}

}  // namespace ShakeSetting
