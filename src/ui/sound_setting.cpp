// Stored under "audioOn" as "1" or "0"; any other text reads as on, so a damaged value never
// silences the game by surprise.
#include "ui/sound_setting.h"

#include "engine/audio/audio_system.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace {

constexpr const char* kKey = "audioOn";

void Mute(bool muted) {
    if (engine::World* world = engine::World::CurrentOrNull())
        world->Service<engine::AudioSystem>().mixer().SetMuted(muted);
}

}  // namespace

namespace SoundSetting {

bool IsOn() {
    return engine::Prefs::GetString(kKey) != "0";
}

void Set(bool on) {
    engine::Prefs::SetString(kKey, on ? "1" : "0");
    Mute(!on);
}

void Apply() {
    Mute(!IsOn());
}

}  // namespace SoundSetting
