// The game manager's side of the advert flows: the single pending reward, the looping-video
// state and the one-minute guard of interactive videos.
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"

void GameManager::GoogleShiPinDiamonds(CallBack<> action) {
    actionShiPinCallBack = std::move(action);
    actionShiPinSince = world().clock().time;
}

bool GameManager::HasPendingReward() const {
    return actionShiPinCallBack && world().clock().time - actionShiPinSince <= kVideoAnswerSeconds;
}

void GameManager::GoogleShiPinCallBack() {
    engine::Log::Info("视频回调");
    if (!actionShiPinCallBack) return;
    if (!HasPendingReward()) {
        engine::Log::Warning("a video answer came after the reward had lapsed; nothing granted");
        ClearPendingReward();
        return;
    }
    // Cleared before it runs: the reward may store a new one.
    CallBack<> reward = std::move(actionShiPinCallBack);
    ClearPendingReward();
    reward();
}

void GameManager::GoogleShiPinCirculatesCallBack(bool isFinshLook) {
    engine::Log::Info("视频循环回调 isFinshLook");
    if (!isFinshLook) isFinishLookShiPin = false;
}

void GameManager::GoogleChaPin() {
    engine::Log::Info("接入一条广告");
    engine::Log::Info("接入一条广告完成");
}

void GameManager::GoogleShiPin(int) {}

void GameManager::GoogleShiPinHuDong(int) {
    StartCoroutine(HuDoingShiPin());
}

engine::Routine GameManager::HuDoingShiPin() {
    if (hudongShiPinSTart) co_return;
    hudongShiPinSTart = true;
    GoogleShiPin(1);
    co_await engine::Wait(60);
    hudongShiPinSTart = false;
}

engine::Routine GameManager::GoogleShiPinCirculates() {
    for (;;) {
        if (isFinishLookShiPin) {
            GoogleShiPin(2);
        } else {
            GoogleChaPin();
        }
        co_await engine::Wait(60);
    }
}
