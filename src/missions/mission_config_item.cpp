/*
 * Runs one mission row: it works out the progress, shows it on the bar, label and buttons, and
 * pays the diamonds once. Progress has two origins: reported steps add up in `progress`, while
 * missions 6, 7 and 8 are read from the player's levels. Refresh copies either into `progress`,
 * which the display and the payout both use. SetConFig must come before Restore, because it sets
 * the mission number and the starting level that Restore relies on.
 */
#include "missions/mission_config_item.h"

#include <algorithm>

#include "core/game_services.h"
#include "core/hud_events.h"
#include "game/android_ads_bridge.h"
#include "game/game_manager.h"
#include "missions/mission_goals.h"
#include "missions/mission_system.h"

namespace {

// The host reports a watched video with this id whatever video was asked for.
constexpr int kDoubleRewardVideo = 7;

GameConfig& Vars(const engine::World& world) {
    return GameConfigOf(world);
}

}  // namespace

void MissionConfigItem::SetConFig(std::string info, std::int32_t diamonds, std::int32_t id,
                                  MissionSystem* system) {
    if (infoText) infoText->SetText(std::move(info));
    getDiamonds = diamonds;
    missionID = id;
    missionSystem = system;
    // Mission 6 counts levels gained from here, so this must be set before GetFinish refreshes the
    // row.
    startLv = ReadStateOf(world()).Level();
    GetFinish();
}

void MissionConfigItem::GetFinish() {
    // A mission without a goal returns 0 and leaves `finishEnd` as it was.
    if (std::int32_t goal = MissionGoal(missionID)) finishEnd = goal;
    if (getDiamondsBtn) {
        if (engine::Transform* count = getDiamondsBtn->transform().Find("Diamond_Count")) {
            if (auto* text = count->gameObject().GetComponent<engine::Text>())
                text->SetText(std::string("X").append(std::to_string(getDiamonds)));
        }
    }
    Refresh();
}

void MissionConfigItem::Start() {
    if (getDiamondsBtn) {
        getDiamondsBtn->onClick.AddListener(
            CallBack<>(this, &MissionConfigItem::OnGEtDiamondsBtnOnclick));
    }
    if (getDiamondsDoubleBtn) {
        getDiamondsDoubleBtn->onClick.AddListener(
            CallBack<>(this, &MissionConfigItem::AskForDoubleVideo));
    }
    if (engine::Transform* caption = transform().Find("GetDiame/Btn_Tips")) {
        if (auto* text = caption->gameObject().GetComponent<engine::Text>())
            text->SetText(Vars(world()).isChinese ? "确定" : "GET");
    }
}

void MissionConfigItem::OnEnable() {
    Refresh();
}

// Negative reports count as 0, and the 64-bit sum is capped at the goal: 2 of 3 plus 5 gives 3.
void MissionConfigItem::AddFinishstart(std::int32_t ad) {
    progress = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{progress} + std::max(ad, 0), finishEnd));
    ShowProgress();
    if (missionSystem) missionSystem->SaveMissions();
}

void MissionConfigItem::Restore(std::int32_t saved) {
    if (missionID == 6) {
        // Moves the starting level back so the difference equals the saved count: at level 5 with
        // 2 saved it becomes 3, and reaching level 6 then shows 3.
        startLv = ReadStateOf(world()).Level() - saved;
    } else {
        progress = saved;
    }
    Refresh();
}

std::int32_t MissionConfigItem::CurrentProgress() const {
    if (missionID == 6) return ReadStateOf(world()).Level() - startLv;
    if (missionID == 7) return ReadStateOf(world()).LevelOf(Tool::BoxingGlove);
    if (missionID == 8) return ReadStateOf(world()).LevelOf(Tool::Crowbar);
    return progress;
}

// Reads the live progress, so a level gained since the last Refresh counts here already, though
// the buttons follow only at the next Refresh.
bool MissionConfigItem::Collectable() const {
    return !collected && CurrentProgress() >= finishEnd;
}

void MissionConfigItem::Refresh() {
    // Levels can run past the goal, so the value is capped to keep the label from reading "5/3".
    progress = std::clamp(CurrentProgress(), 0, finishEnd);
    ShowProgress();
}

void MissionConfigItem::ShowProgress() {
    const bool done = progress >= finishEnd && !collected;
    if (getDiamondsBtn) getDiamondsBtn->SetInteractable(done);
    if (getDiamondsDoubleBtn) getDiamondsDoubleBtn->SetInteractable(done);
    if (imgFileAmount) imgFileAmount->SetFillAmount(float(progress) / float(finishEnd));
    if (imgFileAmountText)
        imgFileAmountText->SetText(std::to_string(progress) + "/" + std::to_string(finishEnd));
}

void MissionConfigItem::AskForDoubleVideo() {
    GameManager* manager = GameService<GameManager>(world());
    if (!manager) return;
    // The reward waits for the host's answer; it is dropped if this row is gone by then.
    manager->AwaitRewardedVideo(
        hud::SafeAction(this, &MissionConfigItem::OnDoubleGetDiamondsBtnOnclick));
    // Asked for only after the reward is stored, so even an immediate answer finds it waiting.
    if (auto* ads = GameService<AndroidAdsBridge>(world()))
        ads->ShowRewardedVideo(kDoubleRewardVideo);
}

void MissionConfigItem::OnGEtDiamondsBtnOnclick() {
    Collect(getDiamonds);
}

void MissionConfigItem::OnDoubleGetDiamondsBtnOnclick() {
    Collect(2 * getDiamonds);
}

void MissionConfigItem::Collect(std::int32_t diamonds) {
    // The plain button stays usable while a video is awaited, so both rewards can arrive;
    // `collected` lets only the first one pay.
    if (collected || progress < finishEnd) return;
    // Set before the mission system hears of it, so a Collect reached from that call returns at
    // once.
    collected = true;
    if (missionSystem) missionSystem->RowCollected(*this);
    if (GameState* state = GameStateOf(world())) state->ChangeDiamonds(diamonds);
}
