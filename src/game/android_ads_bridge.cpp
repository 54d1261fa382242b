/*
 * Passes the game's requests to the host as a method name with one integer, and takes the host's
 * answers back as string ids. Successes and failures arrive through separate handlers, which look
 * up the GameManager on each message and tell it the outcome.
 */
#include "game/android_ads_bridge.h"

#include "core/game_services.h"
#include "engine/host/host_bridge.h"
#include "engine/log/log.h"
#include "game/game_manager.h"

// The host's messages are matched by these strings, so renaming a handler must leave them as they
// are.
void AndroidAdsBridge::DeclareMessages(engine::MessageTable& t) {
    t.Add("VideoHandleAds", &AndroidAdsBridge::VideoHandleAds);
    t.Add("VideoHandleAdsFail", &AndroidAdsBridge::VideoHandleAdsFail);
    t.Add("smsHandle", &AndroidAdsBridge::smsHandle);
}

void AndroidAdsBridge::CallHost(const char* method, int arg) {
    world().Service<engine::HostBridge>().Call(method, arg);
}

void AndroidAdsBridge::ShowInterstitial() {
    CallHost("ShowChaPing", kInterstitialId);
}

void AndroidAdsBridge::ShowRewardedVideo(int videoId) {
    CallHost("ShowVideoAD", videoId);
}

void AndroidAdsBridge::SMS() {
    CallHost("sms", SMSID);
}

void AndroidAdsBridge::Quit() {
    CallHost("OutGame", 1);
}

void AndroidAdsBridge::VideoHandleAds(const std::string& _id) {
    engine::Log::Info("=============》视频回调ID+::RECIVE" + _id);
    GameManager* manager = GameService<GameManager>(world());
    // Tested before the manager, so this id is logged even without one; the ids below need it.
    if (_id == "1") {
        engine::Log::Info("无参返回");
    } else if (!manager) {
        return;
    } else if (_id == "2") {
        // Only "2" and "7" reach the manager; "3" to "6" just log, and an unknown id does nothing
        // more.
        manager->LoopingVideoAnswered(true);
    } else if (_id == "3") {
        engine::Log::Info("获得了新的衣服");
    } else if (_id == "4") {
        engine::Log::Info("免费升级一次");
    } else if (_id == "5") {
        engine::Log::Info("双倍金币");
    } else if (_id == "6") {
        engine::Log::Info("拾取特殊金币");
    } else if (_id == "7") {
        manager->RewardedVideoWatched();
    }
}

void AndroidAdsBridge::VideoHandleAdsFail(const std::string& _id) {
    engine::Log::Info("=============》视频失败回调ID+::RECIVE" + _id);
    GameManager* manager = GameService<GameManager>(world());
    if (!manager) return;
    if (_id == "2") manager->LoopingVideoAnswered(false);
    // A failed video must not leave its reward waiting for the next video's success.
    manager->ClearPendingReward();
}

void AndroidAdsBridge::smsHandle(const std::string&) {}
