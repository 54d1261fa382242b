// A panel that takes the screen while it is shown: the open ones form a stack in the order they
// opened, so the back action (Esc) closes the top one with that panel's own close, and the
// state dump can list them. Panels register by being enabled and leave by being disabled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class ModalPanel : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // What the panel's close button does.
    virtual void OnBack() = 0;

    // The open panels, the most recent last.
    static const std::vector<ModalPanel*>& Open();
    static ModalPanel* Top();
    // Runs the top panel's close; false when none is open.
    static bool CloseTop();

private:
    bool openHeard_ = false;  // its opening sound played, so its closing plays too
};
