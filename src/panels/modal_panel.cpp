// The stack of open panels.
#include "panels/modal_panel.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/scene/world.h"

namespace {

std::vector<ModalPanel*>& Stack() {
    static std::vector<ModalPanel*> stack;
    return stack;
}

}  // namespace

void ModalPanel::OnEnable() {
    std::erase(Stack(), this);
    Stack().push_back(this);
    // A panel the scene enables while it loads is not opened by the player, and its closing is
    // no more heard than its opening.
    openHeard_ = !world().LoadingScene();
    if (openHeard_) AudioManager::Cue(AudioManager::SoundType::PanelOpen);
}

void ModalPanel::OnDisable() {
    std::erase(Stack(), this);
    if (openHeard_) AudioManager::Cue(AudioManager::SoundType::PanelClose);
    openHeard_ = false;
}

const std::vector<ModalPanel*>& ModalPanel::Open() {
    return Stack();
}

ModalPanel* ModalPanel::Top() {
    return Stack().empty() ? nullptr : Stack().back();
}

bool ModalPanel::CloseTop() {
    ModalPanel* top = Top();
    if (!top) return false;
    top->OnBack();
    return true;
}
