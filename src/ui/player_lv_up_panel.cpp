// The reward: pickups from the pool placed in a box beside and above the player. The double
// reward keeps coins doubled for the pickups' whole life (they rest, then wait up to ten
// seconds for the player), so every one of them pays double.
#include "ui/player_lv_up_panel.h"

#include "core/audio_manager.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "player/money.h"
#include "ui/ui_manager.h"
#include "ui/ui_texts.h"

namespace {

// Longer than a pickup lives: 0.75 s at rest and 100 checks 0.1 s apart.
constexpr int kPickupLifeSeconds = 11;

void Press(engine::Button* button) {
    if (!button) return;
    UIManager::Instance()->ButtonDownPulsing(button->transform(), TweenEffectTypeButton::BIG);
    AudioManager::Instance()->PlayBtnAudio(AudioManager::SoundType::BTN01);
}

}  // namespace

void PlayerLvUpPanel::Start() {
    auto wire = [this](engine::Button* button, void (PlayerLvUpPanel::*action)()) {
        if (!button) return;
        button->onClick.AddListener(*this, [this, button, action] {
            Press(button);
            (this->*action)();
        });
    };
    wire(getCoinBtn.get(), &PlayerLvUpPanel::OnGetCoinClick);
    wire(doubleCoinBtn.get(), &PlayerLvUpPanel::OnGetDoubleCoinClick);
    wire(closeBtn.get(), &PlayerLvUpPanel::OnCloseBtnClick);
    if (engine::Transform* label = getCoinBtn ? getCoinBtn->transform().Find("Text") : nullptr) {
        if (auto* text = label->gameObject().GetComponent<engine::Text>())
            text->SetText(Say("Got It", "确定"));
    }
}

void PlayerLvUpPanel::OnGetCoinClick() {
    MoneyCostAction();
    OnCloseBtnClick();
}

void PlayerLvUpPanel::OnGetDoubleCoinClick() {
    if (GameManager* manager = GameManager::ExistingInstance())
        manager->DoubleMoneyGet(kPickupLifeSeconds);
    MoneyCostAction();
    OnCloseBtnClick();
}

void PlayerLvUpPanel::MoneyCostAction() {
    GameManager* manager = GameManager::ExistingInstance();
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    if (!player) return;
    const PlayerAttributes& attributes = GameConfig::Get().playerAttributes;
    for (int i = 0; i < attributes.lv + 4; ++i) {
        engine::Log::Info("============");
        engine::GameObject* coin = &Money::FromPool(CoinSource::LevelUps);
        coin->SetActive(true);
        const engine::Transform& p = player->transform();
        const float up = engine::Random::Range(0.5f, 2.0f);
        const float forward = engine::Random::Range(-2.0f, 2.0f);
        const float right = engine::Random::Range(-2.0f, 2.0f);
        coin->transform().SetPosition(p.Position() + engine::Vector3::Up() * up +
                                      p.Forward() * forward + p.Right() * right);
    }
}

void PlayerLvUpPanel::OnCloseBtnClick() {
    gameObject().SetActive(false);
}
