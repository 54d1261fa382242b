// The player's screen-shake choice: whether hits and falls shake the screen (and rumble a
// gamepad that has it), kept in the save store under "shakeOn".
#pragma once

namespace ShakeSetting {

// The saved choice; on when nothing was saved.
bool IsOn();
// Saves the choice; called only when the player changes it, so a fresh save stays as it is.
void Set(bool on);

}  // namespace ShakeSetting
