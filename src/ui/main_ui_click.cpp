// The click circle shows the lock being forced (player/lock_forcing.h): it shows while a lock is
// forced, fills with its progress and passes taps on; when the lock gives it hides, unless the
// next lock in line starts, and runs the lock's action.

#include "core/audio_manager.h"
#include "core/game_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "ui/main_ui.h"

namespace {

engine::Image* CircleFill(engine::GameObject* circle) {
    engine::Transform* fill = circle ? circle->transform().Find("ClickPropFile") : nullptr;
    return fill ? fill->gameObject().GetComponent<engine::Image>() : nullptr;
}

std::int32_t PowerLevel(const engine::World& world) {
    return ReadStateOf(world).LevelOf(Attribute::Power);
}

}  // namespace

void MainUI::ClickCircle(HudAction action) {
    // Without a circle to show, no lock is forced: nothing would ever let it give.
    if (!clickProp && !lock_.Running()) return;
    if (lock_.Request(std::move(action), *this)) ShowCircle();
}

void MainUI::ShowCircle() {
    // A circle gone meanwhile shows nothing, and the lock still gives by itself.
    if (clickProp) {
        clickProp->SetActive(true);
        if (engine::Transform* label = clickProp->transform().Find("Text")) {
            if (auto* text = label->gameObject().GetComponent<engine::Text>())
                text->SetText(Say(world(), "Tap to speed up", "点击加速"));
        }
    }
    StartCoroutine(ClickCircleAddSlow());
}

engine::Routine MainUI::ClickCircleAddSlow() {
    while (lock_.Holding()) {
        lock_.Step(PowerLevel(world()));
        if (engine::Image* fill = CircleFill(clickProp.get()))
            fill->SetFillAmount(lock_.Progress());
        co_await engine::Wait(LockForcing::kStepSeconds);
    }
    LockForcing::Given given = lock_.Give(*this);
    if (given.nextStarted) {
        ShowCircle();
    } else if (clickProp) {
        clickProp->SetActive(false);
    }
    given.action();
}

void MainUI::OnClickCircleClick() {
    AudioManager::Effect(world(), AudioManager::SoundType::PryCarDoor);
    lock_.Tap(PowerLevel(world()));
}
