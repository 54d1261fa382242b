// Stored under "audioOn" as "1" or "0"; any other text reads as on, so a damaged value never
// silences the game by surprise.
#include "ui/sound_setting.h"

#include "core/game_store.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace {

constexpr const char* kKey = "audioOn";

void Mute(engine::World& world, bool muted) {
    world.Service<engine::AudioSystem>().mixer().SetMuted(muted);
}

}  // namespace

namespace SoundSetting {

bool IsOn(const engine::World& world) {
    return StoreOf(world).GetString(kKey) != "0";
}

void Set(engine::World& world, bool on) {
    StoreOf(world).SetString(kKey, on ? "1" : "0");
    Mute(world, !on);
}

void Apply(engine::World& world) {
    Mute(world, !IsOn(world));
}

}  // namespace SoundSetting
