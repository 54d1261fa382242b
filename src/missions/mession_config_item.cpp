/*
 * Runs one mission row from set-up to payout. Progress is either counted through AddFinishstart
 * or, for missions 6 to 8, worked out by Refresh from the player's level or tools. Both end in
 * ShowProgress, which enables the buttons at the goal. The plain button goes straight to Collect,
 * the double one only after GameManager runs the stored video reward.
 */
#include "missions/mession_config_item.h"

#include <algorithm>

#include "core/hud_events.h"
#include "game/android_ads_bridge.h"
#include "game/game_manager.h"
#include "missions/messio_goals.h"
#include "missions/messio_system.h"

namespace {

// The host reports a watched video with this id whatever video was asked for.
constexpr int kDoubleRewardVideo = 7;

MangerVars& Vars() {
    return MangerVars::GetMangerVars();
}

}  // namespace

void MessionConfigItem::SetConFig(std::string info, std::int32_t diamonds, std::int32_t id,
                                  MessioSystem* system) {
    if (infoText) infoText->SetText(std::move(info));
    getDiamonds = diamonds;
    messionID = id;
    messioSystem = system;
    // Mission 6 counts levels gained from this one; Restore moves it back by the saved progress.
    startLv = Vars().playerAttributes.lv;
    GetFinish();
}

void MessionConfigItem::GetFinish() {
    // A mission without a goal keeps the current finishEnd, 1 at first, so ShowProgress does not
    // divide by zero.
    if (std::int32_t goal = MessionGoal(messionID)) finishEnd = goal;
    if (getDiamondsBtn) {
        if (engine::Transform* count = getDiamondsBtn->transform().Find("Diamond_Count")) {
            if (auto* text = count->gameObject().GetComponent<engine::Text>())
                text->SetText(std::string("X").append(std::to_string(getDiamonds)));
        }
    }
    Refresh();
}

void MessionConfigItem::Start() {
    if (getDiamondsBtn) {
        getDiamondsBtn->onClick.AddListener(
            CallBack<>(this, &MessionConfigItem::OnGEtDiamondsBtnOnclick));
    }
    if (getDiamondsDoubleBtn) {
        getDiamondsDoubleBtn->onClick.AddListener(
            CallBack<>(this, &MessionConfigItem::AskForDoubleVideo));
    }
    if (engine::Transform* caption = transform().Find("GetDiame/Btn_Tips")) {
        if (auto* text = caption->gameObject().GetComponent<engine::Text>())
            text->SetText(Vars().isChinese ? "确定" : "GET");
    }
}

void MessionConfigItem::OnEnable() {
    Refresh();
}

void MessionConfigItem::AddFinishstart(std::int32_t ad) {
    // Negative reports count as 0, and the 64-bit sum is capped before it is narrowed: 499 of 500
    // plus 5 gives 500.
    finishstart = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{finishstart} + std::max(ad, 0), finishEnd));
    ShowProgress();
    if (messioSystem) messioSystem->SaveMessions();
}

// For mission 6 at level 8 with 1 saved, startLv becomes 7, so Refresh finds 8 - 7 = 1 again.
// Setting finishstart instead would be undone by Refresh.
void MessionConfigItem::Restore(std::int32_t saved) {
    if (messionID == 6) {
        startLv = Vars().playerAttributes.lv - saved;
    } else {
        finishstart = saved;
    }
    Refresh();
}

void MessionConfigItem::Refresh() {
    const MangerVars& vars = Vars();
    if (messionID == 6) finishstart = vars.playerAttributes.lv - startLv;
    // Missions 7 and 8 show the tool's level itself, which replaces any saved count: a glove at
    // level 2 reads 2/3.
    if (messionID == 7) finishstart = vars.playerBag.boxingGloveLV;
    if (messionID == 8) finishstart = vars.playerBag.crowbarLV;
    finishstart = std::clamp(finishstart, 0, finishEnd);
    ShowProgress();
}

void MessionConfigItem::ShowProgress() {
    const bool done = finishstart >= finishEnd && !collected;
    if (getDiamondsBtn) getDiamondsBtn->SetInteractable(done);
    if (getDiamondsDoubleBtn) getDiamondsDoubleBtn->SetInteractable(done);
    if (imgFileAmount) imgFileAmount->SetFillAmount(float(finishstart) / float(finishEnd));
    if (imgFileAmountText)
        imgFileAmountText->SetText(std::to_string(finishstart) + "/" + std::to_string(finishEnd));
}

// The reward is stored before the video is requested, so an answer can find it. GameManager holds
// a single reward, so asking from another row replaces this one.
void MessionConfigItem::AskForDoubleVideo() {
    GameManager* manager = GameManager::ExistingInstance();
    if (!manager) return;
    // The reward waits for the host's answer; it is dropped if this row is gone by then.
    manager->GoogleShiPinDiamonds(
        hud::SafeAction(this, &MessionConfigItem::OnDoubleGetDiamondsBtnOnclick));
    AndroidAdsBridge::Instance()->ShiPinShow(kDoubleRewardVideo);
}

void MessionConfigItem::OnGEtDiamondsBtnOnclick() {
    Collect(getDiamonds);
}

void MessionConfigItem::OnDoubleGetDiamondsBtnOnclick() {
    Collect(2 * getDiamonds);
}

void MessionConfigItem::Collect(std::int32_t diamonds) {
    if (collected || finishstart < finishEnd) return;
    // Set before anything is paid, so a double reward still waiting for its video cannot pay the
    // same row again.
    collected = true;
    // RowCollected destroys this row's object, so the payout after it uses the `diamonds`
    // parameter and no member.
    if (messioSystem) messioSystem->RowCollected(*this);
    if (GameManager* manager = GameManager::ExistingInstance()) manager->DiamondsChangeR(diamonds);
}
