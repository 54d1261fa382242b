// Experience and coins on the HUD: the bar, the level texts and the level-up's sound and panel,
// and the floating "+N" labels of coin gains.
#include <string>

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "ui/main_ui.h"

#include "core/game_config.h"
#include "core/game_services.h"

namespace {

// Returns null when the parent, the child or the component is missing, so callers can skip a part
// the scene does not have.
template <class T>
T* ChildOf(engine::GameObject* parent, const char* path) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void MainUI::ExpShow() {
    ExperienceChange(ReadStateOf(world()).Experience());
}

// The first sign is shown once the bat is owned and the first coins came in: the first minutes'
// guide leads to the bat and to people before (player/new_player_guide.h).
void MainUI::ExplorationHint() {
    GameManager* manager = GameService<GameManager>(world());
    if (!manager || !manager->vars) return;
    if (manager->vars->gameMapEditor.mapPos.Count() != 1 || !manager->State().Owns(Tool::Cudgel) ||
        manager->State().Coins() <= Progress::kStartingCoins)
        return;
    engine::GameObject* marker = manager->guideMarker.get();
    if (marker && marker->ActiveSelf()) return;
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->downTips.Broadcast(Say(world(), "I can explore new areas", "我可以探索新的地区"));
    if (marker) marker->SetActive(true);
}

void MainUI::ExperienceChange(int expChange) {
    ExplorationHint();
    DrawExperience(expChange);
}

void MainUI::DrawExperience(int experience) {
    const std::int32_t lv = ReadStateOf(world()).Level();
    // In 64 bits: a saved level may be anything up to the largest 32-bit number.
    if (auto* bar = ChildOf<engine::Image>(ExpGroup.get(), "ExpFile"))
        bar->SetFillAmount(static_cast<float>(experience) /
                           static_cast<float>(11 * std::int64_t{lv} + 1));
    if (auto* old = ChildOf<engine::Text>(ExpGroup.get(), "Lv_Old"))
        old->SetText(std::to_string(lv));
    if (auto* next = ChildOf<engine::Text>(ExpGroup.get(), "Lv_New"))
        next->SetText(std::to_string(std::int64_t{lv} + 1));
}

void MainUI::LevelRaised(int) {
    AudioManager::Cue(world(), AudioManager::SoundType::LevelUp);
    PlayerLvUp();
}

void MainUI::PlayerLvUp() {
    // The level-up panel waits for whatever holds the game now, so it never opens beneath a
    // circle or another panel.
    lvUpPending_ = GameHeld(world());
    if (!lvUpPending_ && lvUpPanel) lvUpPanel->SetActive(true);
}

namespace {

// "+30". Built by inserting the sign, as gcc 12 misreads a concatenation here (-Wrestrict).
std::string PlusCoins(int coins) {
    std::string shown = std::to_string(coins);
    shown.insert(shown.begin(), '+');
    return shown;
}

}  // namespace

void MainUI::AddMoneyUIShow(int moneyAdd) {
    if (GameHeld(world()) || !CoinGroup) return;
    // The coins of one burst gather on the label that came up for its first coin.
    const double now = world().clock().time;
    if (burstLabel_ && burstLabel_->ActiveSelf() && now - burstStarted_ < kBurstSeconds) {
        burstCoins_ += moneyAdd;
        if (auto* text = burstLabel_->GetComponentInChildren<engine::Text>())
            text->SetText(PlusCoins(burstCoins_));
        return;
    }
    for (engine::Transform* child : CoinGroup->transform().Children()) {
        if (child->gameObject().ActiveSelf()) continue;
        burstLabel_ = &child->gameObject();
        burstStarted_ = now;
        burstCoins_ = moneyAdd;
        MoneyUIDoAction(child->gameObject(), moneyAdd);
        return;
    }
}

void MainUI::MoneyUIDoAction(engine::GameObject& label, int moneyAdd) {
    label.SetActive(true);
    if (auto* text = label.GetComponentInChildren<engine::Text>())
        text->SetText(PlusCoins(moneyAdd));
    engine::Transform* t = &label.transform();
    const engine::Vector3 start = t->Position();
    engine::Tweens::MoveY(*t, start.y + 50, 0.25f);
    auto* group = label.GetComponent<engine::CanvasGroup>();
    if (!group) return;
    engine::Tweens::Value(label, 1, 0, 1, [group](float a) {
        group->SetAlpha(a);
    }).OnComplete([t, group, start] {
        t->SetPosition(start);
        group->SetAlpha(1);
        t->gameObject().SetActive(false);
    });
}

std::vector<std::string> MainUI::FloatingLabels() const {
    std::vector<std::string> labels;
    if (!CoinGroup) return labels;
    for (engine::Transform* child : CoinGroup->transform().Children()) {
        // Active means in flight, the same rule by which AddMoneyUIShow picks a free label.
        if (!child->gameObject().ActiveSelf()) continue;
        if (auto* text = child->gameObject().GetComponentInChildren<engine::Text>())
            labels.push_back(text->text());
    }
    return labels;
}
