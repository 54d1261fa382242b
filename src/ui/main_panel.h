// The start menu's main panel: it registers as the menu's MAIN panel, stays shown, and its
// start control loads the game scene.
#pragma once

#include "ui/base_panel.h"

class MainPanel : public BasePanel {
public:
    static constexpr const char* kGameScene = "GameScenceMain01";

    void Start() override;
    void TurnScene();
};
