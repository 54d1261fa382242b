// The reward: pickups from the pool placed in a box beside and above the player. The double
// reward comes after a rewarded video and keeps coins doubled for the pickups' whole life (they
// rest, then wait up to ten seconds for the player), so every one of them pays double.
#include "ui/player_lv_up_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "panels/button_effects.h"
#include "player/money.h"
#include "ui/rewarded_offer.h"

namespace {

// Longer than a pickup lives: 0.75 s at rest and 100 checks 0.1 s apart.
constexpr int kPickupLifeSeconds = 11;
// A shower of level + 4 coins makes at most this many pickups: above it the coins of the rest
// are shared among them, so a high level neither stalls the frame nor fills the pool.
constexpr std::int64_t kMostShowerPickups = 100;

void Press(engine::Button* button) {
    if (!button) return;
    PlayPressEffect(button->transform(), TweenEffectTypeButton::BIG);
    AudioManager::Button(button->world(), AudioManager::SoundType::BTN01);
}

}  // namespace

void PlayerLvUpPanel::OnEnable() {
    ModalPanel::OnEnable();
    if (levelText) levelText->SetText(std::to_string(ReadStateOf(world()).Level()));
}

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
            text->SetText(Say(world(), "Got It", "确定"));
    }
}

void PlayerLvUpPanel::OnGetCoinClick() {
    MoneyCostAction();
    OnCloseBtnClick();
}

// The panel stays open under the video: should it fail, Got It still pays the plain shower.
void PlayerLvUpPanel::OnGetDoubleCoinClick() {
    AskForRewardedVideo(world(), hud::SafeAction(this, &PlayerLvUpPanel::PayDoubleShower));
}

void PlayerLvUpPanel::PayDoubleShower() {
    // An answer that comes after the panel was closed pays nothing: it was the cross.
    if (!gameObject().ActiveInHierarchy()) return;
    if (GameManager* manager = GameService<GameManager>(world()))
        manager->DoubleMoneyGet(kPickupLifeSeconds);
    MoneyCostAction();
    OnCloseBtnClick();
}

void PlayerLvUpPanel::MoneyCostAction() {
    GameManager* manager = GameService<GameManager>(world());
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    if (!player) return;
    const std::int64_t coins = std::int64_t{ReadStateOf(world()).Level()} + 4;
    const std::int64_t pickups = std::clamp<std::int64_t>(coins, 0, kMostShowerPickups);
    engine::Log::Debug("level-up shower: " + std::to_string(pickups) + " pickups for " +
                       std::to_string(coins) + " coins");
    for (std::int64_t i = 0; i < pickups; ++i) {
        engine::GameObject* coin = Money::FromPool(world(), CoinSource::LevelUps);
        if (!coin) return;
        if (auto* money = coin->GetComponent<Money>())
            money->shares = static_cast<int>(coins / pickups + (i < coins % pickups ? 1 : 0));
        coin->SetActive(true);
        const engine::Transform& p = player->transform();
        const float up = RandomOf(world()).Range(0.5f, 2.0f);
        const float forward = RandomOf(world()).Range(-2.0f, 2.0f);
        const float right = RandomOf(world()).Range(-2.0f, 2.0f);
        coin->transform().SetPosition(Money::LandingSpot(
            p.Position() + engine::Vector3::Up() * up + p.Forward() * forward + p.Right() * right,
            p.Position()));
    }
}

void PlayerLvUpPanel::OnCloseBtnClick() {
    gameObject().SetActive(false);
}
