// The player's sound choice: on or off for all of the game's sound, kept in the save store so
// that a restart starts as the player left it.
#pragma once

namespace engine {
class World;
}

namespace SoundSetting {

// The saved choice; on when nothing was saved.
bool IsOn(const engine::World& world);
// Saves the choice and mutes or unmutes the whole mixer of `world`.
void Set(engine::World& world, bool on);
// Puts the saved choice into the mixer (at the start of a scene).
void Apply(engine::World& world);

}  // namespace SoundSetting
