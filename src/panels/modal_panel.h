// A panel that takes the screen while it is shown, and holds the game still meanwhile: its hold
// is taken when it is enabled and released when it is disabled. The open panels are the holds
// whose owners are panels, in the order they opened, so the back action (Esc) closes the top one
// with that panel's own close, and the state dump can list them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/holds.h"

class ModalPanel : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // What the panel's close button does.
    virtual void OnBack() = 0;

    // The open panels of the game in `world`, the most recent last.
    static std::vector<ModalPanel*> Open(const engine::World& world);
    static ModalPanel* Top(const engine::World& world);
    // Runs the top panel's close; false when none is open.
    static bool CloseTop(const engine::World& world);

private:
    HoldId hold_ = 0;
    bool openHeard_ = false;  // its opening sound played, so its closing plays too
};
