// The advert bridge and the reward flows: what each result id does, the single pending reward
// (replaced by a newer one, cleared by a failure or by a host that never answers), the looping
// state that a failed looping video ends for good, and the one-minute guard.
#include <gtest/gtest.h>

#include <string>

#include "core/core_fixture.h"
#include "core/game_services.h"
#include "engine/host/host_bridge.h"
#include "game/android_ads_bridge.h"
#include "game/game_scene.h"

namespace {

// Plays the host's part in the advert exchange: messages with a handler name and a result id go in
// through HostBridge, and the effects are read from the log, the GameManager's state and reward
// counters. Rewards are stored on the manager first, and a later message either runs or drops
// them. Time limits are reached by stepping the world in 0.02 s frames, 50 to the second, and the
// last test checks the opposite direction, from bridge to host.
class AdsBridgeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        manager = test_scene::Load(world);
        bridge = GameService<AndroidAdsBridge>(world);
    }
    // As the host sends it: delivered at the next frame.
    void HostSends(const std::string& handler, const std::string& id) {
        world.Service<engine::HostBridge>().Send({"AndroidAdsBridge", handler, id});
        world.Step(0.02f);
    }
    // The callback keeps a reference to the counter, so the counter must outlive the pending
    // reward.
    void StoreReward(int& counter) {
        manager->AwaitRewardedVideo(CallBack<>([&counter] { ++counter; }));
    }

    GameManager* manager = nullptr;
    AndroidAdsBridge* bridge = nullptr;
};

TEST_F(AdsBridgeTest, EachResultIdLogsItsLine) {
    struct Case {
        const char* id;
        const char* line;
    };
    const Case cases[] = {{"1", "无参返回"},       {"2", "视频循环回调 isFinshLook"},
                          {"3", "获得了新的衣服"}, {"4", "免费升级一次"},
                          {"5", "双倍金币"},       {"6", "拾取特殊金币"},
                          {"7", "视频回调"}};
    for (const Case& c : cases) {
        // Emptied for each id, so a line logged for an earlier one cannot satisfy the checks.
        engine::Log::Clear();
        HostSends("VideoHandleAds", c.id);
        EXPECT_TRUE(engine::Log::Contains(
            engine::LogLevel::Info, std::string("=============》视频回调ID+::RECIVE") + c.id));
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, c.line)) << c.id;
    }
}

TEST_F(AdsBridgeTest, OnlyTheNewestPendingRewardRunsAndOnlyOnce) {
    int first = 0, second = 0;
    StoreReward(first);
    StoreReward(second);
    HostSends("VideoHandleAds", "7");
    // The first message used up the reward, so this repeat finds nothing to run and second stays
    // at 1.
    HostSends("VideoHandleAds", "7");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(manager->HasPendingReward());
}

TEST_F(AdsBridgeTest, AFailedOrUnansweredVideoGrantsNothingLater) {
    int granted = 0;
    StoreReward(granted);
    HostSends("VideoHandleAdsFail", "7");
    EXPECT_FALSE(manager->HasPendingReward());
    // A success arriving after the failure must not revive the dropped reward.
    HostSends("VideoHandleAds", "7");
    EXPECT_EQ(granted, 0);

    StoreReward(granted);
    // 61 s without an answer: the reward has expired by then, and a late success grants nothing.
    for (int i = 0; i < 61 * 50; ++i)
        world.Step(0.02f);
    EXPECT_FALSE(manager->HasPendingReward());
    HostSends("VideoHandleAds", "7");
    EXPECT_EQ(granted, 0);
}

TEST_F(AdsBridgeTest, AFailedLoopingVideoEndsLoopingForGood) {
    HostSends("VideoHandleAdsFail", "2");
    EXPECT_FALSE(manager->LoopingVideosOffered());
    // Even a later success with the same id does not bring the offer back.
    HostSends("VideoHandleAds", "2");
    EXPECT_FALSE(manager->LoopingVideosOffered());
}

TEST_F(AdsBridgeTest, InteractiveVideosAreGuardedForAMinute) {
    manager->InteractiveRewardedVideo(1);
    world.Step(0.02f);
    EXPECT_TRUE(manager->VideoGuardOn());
    manager->InteractiveRewardedVideo(1);
    // 2950 frames are 59 s, which with the frame above makes 59.02 s since the first video, still
    // inside the minute. The next 100 frames reach 61.02 s, past it.
    for (int i = 0; i < 59 * 50; ++i)
        world.Step(0.02f);
    EXPECT_TRUE(manager->VideoGuardOn());
    for (int i = 0; i < 2 * 50; ++i)
        world.Step(0.02f);
    EXPECT_FALSE(manager->VideoGuardOn());
}

TEST_F(AdsBridgeTest, OutgoingCallsUseTheHostsMethodNames) {
    bridge->ShowInterstitial();
    bridge->ShowRewardedVideo(4);
    bridge->SMS();
    bridge->Quit();
    // The whole list is compared, so order, arguments and any extra recorded call matter. Calls
    // that take no argument here still record one: 0 for ShowChaPing and sms, 1 for OutGame.
    EXPECT_EQ(
        world.Service<engine::HostBridge>().CallsMade(),
        (std::vector<std::string>{"ShowChaPing(0)", "ShowVideoAD(4)", "sms(0)", "OutGame(1)"}));
}

}  // namespace
