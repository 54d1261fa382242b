// The player's sound choice: on or off for all of the game's sound, kept in the save store so
// that a restart starts as the player left it.
#pragma once

namespace SoundSetting {

// The saved choice; on when nothing was saved.
bool IsOn();
// Saves the choice and mutes or unmutes the whole mixer of the current world.
void Set(bool on);
// Puts the saved choice into the mixer (at the start of a scene).
void Apply();

}  // namespace SoundSetting
