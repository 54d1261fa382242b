// The game manager's side of the advert flows: the single pending reward, the looping-video
// state and the one-minute guard of interactive videos.
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"

void GameManager::AwaitRewardedVideo(CallBack<> action) {
    pendingVideoReward = std::move(action);
    pendingVideoRewardSince = world().clock().time;
}

bool GameManager::HasPendingReward() const {
    return pendingVideoReward &&
           world().clock().time - pendingVideoRewardSince <= kVideoAnswerSeconds;
}

void GameManager::RewardedVideoWatched() {
    engine::Log::Info("视频回调");
    if (!pendingVideoReward) return;
    if (!HasPendingReward()) {
        engine::Log::Warning("a video answer came after the reward had lapsed; nothing granted");
        ClearPendingReward();
        return;
    }
    // Cleared before it runs: the reward may store a new one.
    CallBack<> reward = std::move(pendingVideoReward);
    ClearPendingReward();
    reward();
}

void GameManager::LoopingVideoAnswered(bool watched) {
    engine::Log::Info("视频循环回调 isFinshLook");
    if (!watched) loopingVideosWatched = false;
}

void GameManager::ShowInterstitial() {
    engine::Log::Info("接入一条广告");
    engine::Log::Info("接入一条广告完成");
}

void GameManager::ShowRewardedVideo(int) {}

void GameManager::InteractiveRewardedVideo(int) {
    StartCoroutine(InteractiveVideoGuard());
}

engine::Routine GameManager::InteractiveVideoGuard() {
    if (interactiveGuardOn) co_return;
    interactiveGuardOn = true;
    ShowRewardedVideo(1);
    co_await engine::Wait(60);
    interactiveGuardOn = false;
}

engine::Routine GameManager::LoopRewardedVideos() {
    for (;;) {
        if (loopingVideosWatched) {
            ShowRewardedVideo(2);
        } else {
            ShowInterstitial();
        }
        co_await engine::Wait(60);
    }
}
