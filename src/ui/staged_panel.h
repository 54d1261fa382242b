// Base of the panels that put the robber on a stage: opening slides the panel in, puts the
// player on its stage spot facing the camera and flies the main camera to the panel's
// viewpoint; closing slides it out and hands the camera back to the follow camera. The tool panel
// and the dress-up panel are both staged; the back action closes them as their close button does.
#pragma once

#include "engine/scene/object.h"
#include "panels/modal_panel.h"

namespace engine {
class Button;
}

class StagedPanel : public ModalPanel {
public:
    static constexpr float kShownY = -640;
    static constexpr float kHiddenY = -1300;

    engine::Ref<engine::GameObject> playerMarker;
    engine::Ref<engine::GameObject> cameraMarker;
    engine::Ref<engine::Button> closeBtn;

    void Start() override;
    void OnEnable() override;

    void InitPlayerAndCameraPos();
    // Slides out; once out of sight the panel hides and the game goes on.
    void Close();
    void OnBack() override { Close(); }
    bool IsOpen() const;

protected:
    // Runs when the slide out starts, before the panel hides.
    virtual void OnClosing() {}

private:
    bool closing = false;
};
