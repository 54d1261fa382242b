// The panel base's registration, switching and button press.
#include "ui/base_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "panels/ui_manager.h"

void BasePanel::InitPanelType() {
    UIManager::Instance()->AddPanel(panelInfo.sceneType, panelInfo.panelType, transform());
}

engine::Routine BasePanel::TurnPanel(PanelType panelType, bool gameFalse) {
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
    gameObject().SetActive(gameFalse);
    engine::Transform* panel = UIManager::Instance()->GetPanel(panelInfo.sceneType, panelType);
    if (panel) panel->gameObject().SetActive(true);
}

void BasePanel::TweenAndSound(engine::Transform& trans,
                              TweenEffectTypeButton tweenEffectTypeButton) {
    UIManager::Instance()->ButtonDownPulsing(trans, tweenEffectTypeButton);
    AudioManager::Instance()->PlayBtnAudio(AudioManager::SoundType::BTN01);
}
