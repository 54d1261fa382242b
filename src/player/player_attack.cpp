// The bat: touching a person swings it (one swing per 0.3 s while the touch lasts), and the
// swing's hit frame strikes everyone in reach.
#include <algorithm>

#include "core/audio_manager.h"
#include "core/tools.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"
#include "player/player_messages.h"

namespace {

constexpr float kSwingTime = 0.3f;
constexpr int kSwingLayer = 1;

}  // namespace

void PlayerEvent::StayNpc(engine::GameObject& person) {
    if (!ReadStateOf(world()).Owns(Tool::Cudgel)) return;
    StartCoroutine(AttackSwing());
    if (std::find(peopleInReach.begin(), peopleInReach.end(), &person) == peopleInReach.end()) {
        peopleInReach.emplace_back(&person);
    }
}

void PlayerEvent::LeaveNpc(const engine::GameObject& person) {
    std::erase_if(peopleInReach, [&person](const auto& ref) { return ref.get() == &person; });
}

engine::Routine PlayerEvent::AttackSwing() {
    if (aTime) co_return;
    aTime = true;
    PlayerCtrl* ctrl = Ctrl();
    engine::Animator* animator = ctrl ? ctrl->m_Animator.get() : nullptr;
    if (animator && !animator->IsInState(kSwingLayer, "Attack")) animator->SetTrigger("Attack");
    co_await engine::Wait(kSwingTime);
    aTime = false;
}

void PlayerEvent::AttackAnim() {
    StartCoroutine(AttackSwing());
}

void PlayerEvent::AttackEvent() {
    // People who fall from this hit leave the list at once; the others are still hit.
    const std::vector<engine::Ref<engine::GameObject>> inReach = peopleInReach;
    for (const auto& person : inReach) {
        if (person) person->SendMessage("BeAttack", player_messages::kHitDamage);
    }
    AudioManager::Effect(world(), AudioManager::SoundType::Attack);
}
