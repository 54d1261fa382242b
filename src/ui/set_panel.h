// The settings panel: it pauses the game while shown and carries the sound and screen-shake
// toggles, whose icons show the saved choices (child 0 for off, child 1 for on).
#pragma once

#include "engine/scene/object.h"
#include "panels/modal_panel.h"

namespace engine {
class Button;
}

class SetPanel : public ModalPanel {
public:
    engine::Ref<engine::Button> audioBtn;
    engine::Ref<engine::Button> shakeBtn;
    engine::Ref<engine::Button> closeBtn;
    bool audioIsOn = true;
    bool shakeIsOn = true;

    void Awake() override;
    void Start() override;
    void OnBack() override { OnCloseBtnClick(); }

    void OnAudioBtnClick();
    void OnShakeBtnClick();
    void OnCloseBtnClick();

private:
    void ShowIcons();
};
