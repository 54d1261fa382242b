// The five-minute window comes after a rewarded video and runs on the game manager, so it
// outlives the panel.
#include "ui/double_money_panel.h"

#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "ui/rewarded_offer.h"

namespace {

// In seconds. The panel's label states five minutes in its text, so the two must be changed
// together.
constexpr int kDoubleSeconds = 300;

}  // namespace

void DoubleMoneyPanel::Start() {
    if (doubleCoinBtn)
        doubleCoinBtn->onClick.AddListener(*this, [this] { OnGetDoubleCoinClick(); });
    if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { OnCloseBtnClick(); });
    if (engine::Transform* label = transform().Find("Text")) {
        if (auto* text = label->gameObject().GetComponent<engine::Text>())
            text->SetText(Say(world(), "Double coins for 5 minutes!", "写奖励翻倍！"));
    }
}

void DoubleMoneyPanel::OnGetDoubleCoinClick() {
    AskForRewardedVideo(world(), hud::SafeAction(this, &DoubleMoneyPanel::StartDoubleTime));
}

void DoubleMoneyPanel::StartDoubleTime() {
    // An answer that comes after the panel was closed pays nothing.
    if (!gameObject().ActiveInHierarchy()) return;
    if (GameManager* manager = GameService<GameManager>(world()))
        manager->StartCoroutine(manager->DoubleTime(kDoubleSeconds));
    OnCloseBtnClick();
}

void DoubleMoneyPanel::OnCloseBtnClick() {
    AudioManager::Button(world(), AudioManager::SoundType::BTN01);
    gameObject().SetActive(false);
}
