// The open panels, read from the holds.
#include "panels/modal_panel.h"

#include "core/audio_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void ModalPanel::OnEnable() {
    TakeHold(*this, hold_, gameObject().Name());
    // A panel the scene enables while it loads is not opened by the player, and its closing is
    // no more heard than its opening.
    openHeard_ = !world().LoadingScene();
    if (openHeard_) AudioManager::Cue(world(), AudioManager::SoundType::PanelOpen);
}

void ModalPanel::OnDisable() {
    ReleaseHold(*this, hold_);
    if (openHeard_) AudioManager::Cue(world(), AudioManager::SoundType::PanelClose);
    openHeard_ = false;
}

std::vector<ModalPanel*> ModalPanel::Open(const engine::World& world) {
    std::vector<ModalPanel*> open;
    const Holds* holds = HoldsOf(world);
    if (!holds) return open;
    for (const Holds::Hold* hold : holds->Taken()) {
        if (auto* panel = dynamic_cast<ModalPanel*>(hold->owner.get())) open.push_back(panel);
    }
    return open;
}

ModalPanel* ModalPanel::Top(const engine::World& world) {
    const std::vector<ModalPanel*> open = Open(world);
    return open.empty() ? nullptr : open.back();
}

bool ModalPanel::CloseTop(const engine::World& world) {
    ModalPanel* top = Top(world);
    if (!top) return false;
    top->OnBack();
    return true;
}
