// Every way off the card closes it first, ending its hold, so the settings panel takes the game
// over as if opened from the HUD, and the menu starts free.
#include "ui/pause_panel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "panels/button_effects.h"

void PausePanel::Start() {
    auto wire = [this](engine::Button* button, void (PausePanel::*action)()) {
        if (!button) return;
        button->onClick.AddListener(*this, [this, button, action] {
            PlayPressEffect(button->transform(), TweenEffectTypeButton::BIG);
            (this->*action)();
        });
    };
    wire(resumeBtn.get(), &PausePanel::Resume);
    wire(settingsBtn.get(), &PausePanel::OpenSettings);
    wire(menuBtn.get(), &PausePanel::BackToMenu);
}

void PausePanel::Resume() {
    gameObject().SetActive(false);
}

void PausePanel::OpenSettings() {
    Resume();
    if (settingsPanel) settingsPanel->SetActive(true);
}

void PausePanel::BackToMenu() {
    Resume();
    world().LoadScene(kMenuScene);
}
