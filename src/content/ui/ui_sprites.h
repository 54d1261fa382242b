// The game's UI art: every sprite the HUD, the panels, the joystick and the configuration name,
// painted by code into the engine's sprite registry, and the fonts the texts use.
#pragma once

namespace content {

void RegisterUiSprites();
void ChooseUiFonts();

}  // namespace content
