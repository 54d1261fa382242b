// Filling the rows, buying a level, and the panel's slide and camera.
#include "buildings/nightclub_panel.h"

#include <string>

#include "buildings/nightclub.h"
#include "core/audio_manager.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "panels/button_effects.h"
#include "player/follow_camera.h"

namespace {

// "Level 3", in the tool panel's words and the language of the run.
std::string LevelText(const engine::World& world, int level) {
    return (GameConfigOf(world).isChinese ? "等级 " : "Level ") + std::to_string(level);
}

// The price grows with the level being left: going from 3 to 4 costs 1500 coins.
constexpr std::int32_t kPricePerLevel = 500;
constexpr float kShownY = -640;
constexpr float kHiddenY = -1200;

template <class T>
T* RowPart(engine::GameObject& row, std::string_view path) {
    // A missing child and a child without the component both end as null and are logged here, so
    // FillRow has just the pointers to test.
    engine::Transform* found = row.transform().Find(path);
    T* part = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (!part)
        engine::Log::Error("NightclubPanel row " + row.Name() + ": no \"" + std::string(path) +
                           "\"");
    return part;
}

FollowCamera* Follow() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->gameObject().GetComponent<FollowCamera>() : nullptr;
}

}  // namespace

void NightclubPanel::Start() {
    if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { Close(); });
}

// Activation starts both the slide into view and the camera move, so whatever these read has to be
// set beforehand.
void NightclubPanel::OnEnable() {
    ModalPanel::OnEnable();
    engine::Tweens::LocalMoveY(transform(), kShownY, 0.5f);
    InitPlayerAndCameraPos();
}

void NightclubPanel::ShowLevels(std::int32_t lv_01, std::int32_t lv_02,
                                engine::Ref<engine::GameObject> cameraLookPos, Action action_01,
                                Action action_02) {
    if (capacityTrans) FillRow(*capacityTrans, lv_01, std::move(action_01));
    if (earning_Speed) FillRow(*earning_Speed, lv_02, std::move(action_02));
    // Set before the panel is activated, because OnEnable reads the marker through
    // InitPlayerAndCameraPos.
    cameraMarker = std::move(cameraLookPos);
    gameObject().SetActive(true);
}

void NightclubPanel::InitPlayerAndCameraPos() {
    FollowCamera* follow = Follow();
    if (!follow || !cameraMarker) return;
    // The follow camera would otherwise compete with the tween for the same transform; Close turns
    // it on again after the slide.
    follow->SetEnabled(false);
    engine::Tweens::Move(follow->transform(), cameraMarker->transform().Position(), 0.75f);
}

// The action is taken by value because a call from Buy passes the one held by the pressed button's
// listener, which RemoveAllListeners may drop while the row is being refilled.
void NightclubPanel::FillRow(engine::GameObject& row, std::int32_t level, Action action) {
    auto* lv = RowPart<engine::Text>(row, "Lv");
    auto* bar = RowPart<engine::Image>(row, "LvFile");
    auto* buy = RowPart<engine::Button>(row, "BuyBtn");
    auto* price = RowPart<engine::Text>(row, "BuyBtn/Text");
    // All four parts are looked up before this test, so every missing one is logged and an
    // incomplete row is left unchanged.
    if (!lv || !bar || !buy || !price) return;
    // Rows are refilled on each opening and after each purchase; a listener left over from an
    // earlier fill would charge for an old level on the same press.
    buy->onClick.RemoveAllListeners();
    if (level >= Nightclub::kMaxLevel) {
        lv->SetText(LevelText(world(), Nightclub::kMaxLevel));
        bar->SetFillAmount(1);
        buy->SetInteractable(false);
        price->SetText(GameConfigOf(world()).isChinese ? "满级" : "MAX");
        return;
    }
    lv->SetText(LevelText(world(), level));
    // The cast keeps the fraction: level 3 fills 0.3 of the bar, where whole-number division would
    // give 0.
    bar->SetFillAmount(static_cast<float>(level) / 10);
    price->SetText(std::to_string(level * kPricePerLevel));
    const GameState* state = GameStateOf(world());
    // Without a game state nothing counts as affordable. The result holds until the row is filled
    // again, so coins gained in the meantime don't enable the button.
    const bool affordable = state && state->Coins() >= level * kPricePerLevel;
    buy->SetInteractable(affordable);
    if (!affordable) return;
    // The row outlives its button's listeners: they go with the button, a child of the row.
    engine::GameObject* held = &row;
    buy->onClick.AddListener(
        *this, [this, held, level, action = std::move(action)] { Buy(*held, level, action); });
}

void NightclubPanel::Buy(engine::GameObject& row, std::int32_t level, const Action& action) {
    GameState* state = GameStateOf(world());
    // The payment decides, not the button's state: the other row may have spent the coins since
    // this one was filled. If it is refused, the level and the row stay as they are.
    if (!state || !state->ChangeCoins(-level * kPricePerLevel)) return;
    if (engine::Transform* buy = row.transform().Find("BuyBtn"))
        PlayPressEffect(*buy, TweenEffectTypeButton::BIG);
    AudioManager::Button(world(), AudioManager::SoundType::BTN01);
    if (action) action();
    // Filled again from the new level: the next level's price, and "MAX" at level 10.
    FillRow(row, level + 1, action);
}

// The panel stays active during the 0.25 s slide; hiding it and giving the camera back wait for
// the tween's end.
void NightclubPanel::Close() {
    if (closeBtn) PlayPressEffect(closeBtn->transform(), TweenEffectTypeButton::BIG);
    AudioManager::Button(world(), AudioManager::SoundType::BTN01);
    // The slide is the panel's own tween: it completes only while the panel lives.
    engine::Tweens::LocalMoveY(transform(), kHiddenY, 0.25f).OnComplete([this] {
        gameObject().SetActive(false);
        if (FollowCamera* follow = Follow()) follow->SetEnabled(true);
    });
}
