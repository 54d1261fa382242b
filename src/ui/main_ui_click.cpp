// The click circle: it holds the game while it fills, by itself and faster with taps, and when
// full it hides, ends the player's interaction and its own hold and runs the action it was given. A
// request that arrives while a circle runs waits for its own circle instead of racing the shown
// one.

#include "core/audio_manager.h"
#include "core/level_effects.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "player/player_event.h"
#include "ui/main_ui.h"
#include "ui/ui_texts.h"

namespace {

constexpr float kStep = 0.01f;
constexpr float kStepSeconds = 0.05f;
constexpr float kTap = 0.1f;

engine::Image* CircleFill(engine::GameObject* circle) {
    engine::Transform* fill = circle ? circle->transform().Find("ClickPropFile") : nullptr;
    return fill ? fill->gameObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// Power levels beyond the first make the circle fill faster, by itself and per tap.
float MainUI::CircleRate() const {
    return level_effects::ClickFillFactor(GameConfig::Get().playerAttributes.powerLV);
}

void MainUI::ClickCircle(HudAction action) {
    if (circleRunning_) {
        circleQueue_.push_back(std::move(action));
        return;
    }
    StartCircle(std::move(action));
}

void MainUI::StartCircle(HudAction action) {
    if (!clickProp) return;
    circleAction_ = std::move(action);
    circleRunning_ = true;
    TakeHold(*this, circleHold_, "lock circle");
    clickProp->SetActive(true);
    if (engine::Transform* label = clickProp->transform().Find("Text")) {
        if (auto* text = label->gameObject().GetComponent<engine::Text>())
            text->SetText(Say("Click to accelerate", "点击加速"));
    }
    StartCoroutine(ClickCircleAddSlow());
}

engine::Routine MainUI::ClickCircleAddSlow() {
    while (clickCircle <= 1) {
        clickCircle += kStep * CircleRate();
        if (engine::Image* fill = CircleFill(clickProp.get())) fill->SetFillAmount(clickCircle);
        co_await engine::Wait(kStepSeconds);
    }
    clickCircle = 0;
    circleRunning_ = false;
    HudAction action = std::move(circleAction_);
    circleAction_ = HudAction{};
    PlayerEvent::EndRunningInteraction();
    ReleaseHold(*this, circleHold_);
    if (!circleQueue_.empty()) {
        // The waiting request runs held, as its own arrival was.
        HudAction next = std::move(circleQueue_.front());
        circleQueue_.pop_front();
        // The next circle runs before this action, so a request the action makes waits too.
        StartCircle(std::move(next));
        action();
        co_return;
    }
    if (clickProp) clickProp->SetActive(false);
    action();
}

void MainUI::OnClickCircleClick() {
    AudioManager::Instance()->PlayEffectAudio(AudioManager::SoundType::PryCarDoor);
    clickCircle += kTap * CircleRate();
}
