// The player's screen-shake choice: whether hits and falls shake the screen (and rumble a
// gamepad that has it), kept in the save store under "shakeOn".
#pragma once

namespace engine {
class World;
}

namespace ShakeSetting {

// The saved choice; on when nothing was saved.
bool IsOn(const engine::World& world);
// Saves the choice; called only when the player changes it, so a fresh save stays as it is.
void Set(const engine::World& world, bool on);

}  // namespace ShakeSetting
