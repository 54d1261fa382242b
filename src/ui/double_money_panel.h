// The double-coins panel: it pauses the game while shown and offers five minutes of double
// coin value after a rewarded video.
#pragma once

#include "engine/scene/object.h"
#include "panels/modal_panel.h"

namespace engine {
class Button;
}

class DoubleMoneyPanel : public ModalPanel {
public:
    engine::Ref<engine::Button> doubleCoinBtn;
    engine::Ref<engine::Button> closeBtn;

    void Start() override;
    void OnBack() override { OnCloseBtnClick(); }

    // Asks for the video after which StartDoubleTime starts the window.
    void OnGetDoubleCoinClick();
    void StartDoubleTime();
    void OnCloseBtnClick();
};
