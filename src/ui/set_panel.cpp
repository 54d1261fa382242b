// The sound toggle mutes the whole mixer, the shake toggle switches the screen shake of hits and
// falls; both are saved, so the choices hold across scenes and runs.
#include "ui/set_panel.h"

#include "core/audio_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/game_manager.h"
#include "panels/button_effects.h"
#include "player/shake_setting.h"
#include "ui/sound_setting.h"

namespace {

void Press(engine::Button& button) {
    PlayPressEffect(button.transform(), TweenEffectTypeButton::BIG);
    AudioManager::Button(button.world(), AudioManager::SoundType::BTN01);
}

// After a call at most one of the two icons is active. A missing button or child is passed over,
// so a panel without them still opens.
void ShowToggle(engine::Button* button, bool on) {
    if (!button) return;
    engine::Transform& t = button->transform();
    if (engine::Transform* off = t.GetChild(0)) off->gameObject().SetActive(!on);
    if (engine::Transform* shown = t.GetChild(1)) shown->gameObject().SetActive(on);
}

}  // namespace

// Both fields start as true, so the saved choices have to be read before the icons are drawn;
// otherwise a muted game would show its sound toggle as on.
void SetPanel::Awake() {
    audioIsOn = SoundSetting::IsOn(world());
    shakeIsOn = ShakeSetting::IsOn(world());
    ShowIcons();
}

void SetPanel::Start() {
    if (audioBtn) audioBtn->onClick.AddListener(*this, [this] { OnAudioBtnClick(); });
    if (shakeBtn) shakeBtn->onClick.AddListener(*this, [this] { OnShakeBtnClick(); });
    if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { OnCloseBtnClick(); });
}

void SetPanel::OnAudioBtnClick() {
    if (audioBtn) Press(*audioBtn);
    audioIsOn = !audioIsOn;
    // The mixer changes only here, after Press has already asked for its click under the old
    // setting.
    SoundSetting::Set(world(), audioIsOn);
    ShowIcons();
}

void SetPanel::OnShakeBtnClick() {
    if (shakeBtn) Press(*shakeBtn);
    shakeIsOn = !shakeIsOn;
    ShakeSetting::Set(world(), shakeIsOn);
    ShowIcons();
}

void SetPanel::ShowIcons() {
    ShowToggle(audioBtn.get(), audioIsOn);
    ShowToggle(shakeBtn.get(), shakeIsOn);
}

void SetPanel::OnCloseBtnClick() {
    if (closeBtn) Press(*closeBtn);
    // The panel is hidden, not destroyed, so its listeners and both fields are still there when it
    // is shown again.
    gameObject().SetActive(false);
}
