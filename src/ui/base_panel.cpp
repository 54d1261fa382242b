// The panel base's registration, switching and button press.
#include "ui/base_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "panels/button_effects.h"
#include "panels/ui_manager.h"

// Enters a panel in the UIManager's registry under its scene and type, and switches by asking that
// registry for another type of the same scene. TurnPanel adds the wait and refuses overlapping
// requests; GetPanel does the switch itself.
void BasePanel::InitPanelType() {
    if (auto* panels = GameService<UIManager>(world()))
        panels->AddPanel(panelInfo.sceneType, panelInfo.panelType, transform());
}

engine::Routine BasePanel::TurnPanel(PanelType panelType, bool gameFalse) {
    // A refused request ends after one frame without reaching GetPanel, so the first request
    // decides the target.
    if (isTurning) {
        co_await engine::NextFrame();
        co_return;
    }
    isTurning = true;
    co_await engine::Wait(0.5f);
    isTurning = false;
    engine::Log::Info("跳转至" + std::string(NameOf(panelType)));
    GetPanel(panelType, gameFalse, TweenEffectTypeButton::BIG);
}

void BasePanel::GetPanel(PanelType panelType, bool gameFalse, TweenEffectTypeButton) {
    // False hides this panel; true keeps it shown beside the new one.
    gameObject().SetActive(gameFalse);
    auto* panels = GameService<UIManager>(world());
    engine::Transform* panel = panels ? panels->GetPanel(panelInfo.sceneType, panelType) : nullptr;
    if (panel) panel->gameObject().SetActive(true);
}

void BasePanel::TweenAndSound(engine::Transform& trans,
                              TweenEffectTypeButton tweenEffectTypeButton) {
    PlayPressEffect(trans, tweenEffectTypeButton);
    AudioManager::Button(trans.gameObject().world(), AudioManager::SoundType::BTN01);
}
