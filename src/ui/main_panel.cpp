// The menu applies the saved sound choice too: the menu is the first thing a player hears.
#include "ui/main_panel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui/sound_setting.h"

void MainPanel::Start() {
    InitPanelType();
    gameObject().SetActive(true);
    SoundSetting::Apply(world());
}

void MainPanel::TurnScene() {
    world().LoadScene(kGameScene);
}
