// The toggle mutes the whole mixer and is saved, so the choice holds across scenes and runs.
#include "ui/set_panel.h"

#include "core/audio_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/game_manager.h"
#include "panels/ui_manager.h"
#include "ui/sound_setting.h"

namespace {

void Press(engine::Button& button) {
    UIManager::Instance()->ButtonDownPulsing(button.transform(), TweenEffectTypeButton::BIG);
    AudioManager::Instance()->PlayBtnAudio(AudioManager::SoundType::BTN01);
}

}  // namespace

void SetPanel::Awake() {
    audioIsOn = SoundSetting::IsOn();
    ShowAudioIcons();
}

void SetPanel::Start() {
    if (audioBtn) audioBtn->onClick.AddListener(*this, [this] { OnAudioBtnClick(); });
    if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { OnCloseBtnClick(); });
}

void SetPanel::OnAudioBtnClick() {
    if (audioBtn) Press(*audioBtn);
    audioIsOn = !audioIsOn;
    SoundSetting::Set(audioIsOn);
    ShowAudioIcons();
}

void SetPanel::ShowAudioIcons() {
    if (!audioBtn) return;
    engine::Transform& button = audioBtn->transform();
    if (engine::Transform* off = button.GetChild(0)) off->gameObject().SetActive(!audioIsOn);
    if (engine::Transform* on = button.GetChild(1)) on->gameObject().SetActive(audioIsOn);
}

void SetPanel::OnCloseBtnClick() {
    if (closeBtn) Press(*closeBtn);
    gameObject().SetActive(false);
}
