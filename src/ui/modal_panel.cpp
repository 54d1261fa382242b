// The open panels, read from the holds.
#include "ui/modal_panel.h"

#include "engine/scene/game_object.h"

// The hold lasts exactly while the panel is enabled; an override must call this one too, or the
// panel is missing from Open().
void ModalPanel::OnEnable() {
    TakeHold(*this, hold_, gameObject().Name());
}

void ModalPanel::OnDisable() {
    ReleaseHold(*this, hold_);
}

std::vector<ModalPanel*> ModalPanel::Open() {
    std::vector<ModalPanel*> open;
    const Holds* holds = RunningHolds();
    if (!holds) return open;
    for (const Holds::Hold* hold : holds->Taken()) {
        // Holds whose owner is not a ModalPanel are skipped; the rest keep the order of Taken(),
        // whose last entry Top() picks.
        if (auto* panel = dynamic_cast<ModalPanel*>(hold->owner.get())) open.push_back(panel);
    }
    return open;
}

ModalPanel* ModalPanel::Top() {
    const std::vector<ModalPanel*> open = Open();
    return open.empty() ? nullptr : open.back();
}

// True means a panel's OnBack ran; what that does is up to the panel.
bool ModalPanel::CloseTop() {
    ModalPanel* top = Top();
    if (!top) return false;
    top->OnBack();
    return true;
}
