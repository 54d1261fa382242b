// The pause card that the back action (Esc, or B) opens when no panel is open: it holds the game
// and offers to resume, to open the settings, or to go back to the start menu, whose PLAY
// resumes the same save.
#pragma once

#include "engine/scene/object.h"
#include "panels/modal_panel.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class PausePanel : public ModalPanel {
public:
    static constexpr const char* kMenuScene = "MenuScene";

    engine::Ref<engine::Button> resumeBtn;
    engine::Ref<engine::Button> settingsBtn;
    engine::Ref<engine::Button> menuBtn;
    // The settings panel it hands over to.
    engine::Ref<engine::GameObject> settingsPanel;

    void Start() override;
    void OnBack() override { Resume(); }

    void Resume();
    void OpenSettings();
    void BackToMenu();
};
