// Base of the panels that take part in the registry (the HUD and the menu's main panel): where
// the panel is registered, a delayed switch to another panel of its scene, and the standard
// press of a button (effect plus button sound).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "panels/ui_enums.h"

class BasePanel : public engine::Component {
public:
    struct PanelInfo {
        std::string name;  // a label for whoever sets the panel up
        SceneType sceneType = SceneType::MENU;
        PanelType panelType = PanelType::MAIN;
    };

    // True while a TurnPanel switch waits.
    bool isTurning = false;
    PanelInfo panelInfo;

    // Registers this panel under panelInfo (which hides it).
    virtual void InitPanelType();
    // Switches to another panel of this scene after 0.5 s; a request while one waits is dropped.
    engine::Routine TurnPanel(PanelType panelType, bool gameFalse);
    // Sets this panel active to `gameFalse`, then shows the panel of that type, if registered.
    void GetPanel(PanelType panelType, bool gameFalse, TweenEffectTypeButton panelShowEffectType);
    // The press effect on a button, then the button sound.
    static void TweenAndSound(engine::Transform& trans,
                              TweenEffectTypeButton tweenEffectTypeButton);
};
