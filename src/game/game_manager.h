// The game scene's holder of state: the player's progress (game/game_state.h), which it starts,
// restores from the save archive and saves, the double-coin windows' clock, the holds and the
// advert reward flows. Other components reach it through GameService<GameManager>(world()):
// content puts it in the scene.
#pragma once

#include "core/call_back.h"
#include "core/game_config.h"
#include "core/signal.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "game/game_state.h"
#include "game/holds.h"
#include "game/island_layout.h"

class GameManager : public engine::Component {
public:
    GameConfig* vars = nullptr;
    // Who holds the game still; paused while any hold is taken.
    Holds holds;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> guideMarker;
    engine::Ref<IslandLayout> mapInit;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The player's progress: read it, subscribe to it, change it through its operations.
    GameState& State() { return state_; }
    const GameState& State() const { return state_; }

    void DoubleMoneyGet(int doubleTime);
    // Coins count double for `doubleTime` seconds; overlapping windows keep them doubled until
    // the last one ends.
    engine::Routine DoubleTime(int doubleTime);
    // Calls `action` after `callBackTime` seconds of game time.
    engine::Routine CallBackTime(float callBackTime, CallBack<> action);

    // Advert reward flows. The pending reward runs once when the host reports a watched video
    // ("7"); a failed video clears it, and so does a host that stays silent for
    // kVideoAnswerSeconds, so a reward can never arrive for a much later video.
    static constexpr double kVideoAnswerSeconds = 60;
    void AwaitRewardedVideo(CallBack<> action);
    void RewardedVideoWatched();
    void LoopingVideoAnswered(bool watched);
    void ShowInterstitial();
    void ShowRewardedVideo(int videoId);
    // One interactive video request per minute; a second one within it is dropped.
    void InteractiveRewardedVideo(int videoId);
    engine::Routine InteractiveVideoGuard();
    // Every minute a looping video, or an interstitial once a looping video failed.
    engine::Routine LoopRewardedVideos();
    void ClearPendingReward() { pendingVideoReward = {}; }
    bool HasPendingReward() const;
    bool VideoGuardOn() const { return interactiveGuardOn; }
    bool LoopingVideosOffered() const { return loopingVideosWatched; }

    // Progress under "archiveSign", the layout under "mapInfo".
    void GetArchive();
    void SetArchive();

private:
    void LogMapPositions() const;

    GameState state_;
    bool interactiveGuardOn = false;
    bool loopingVideosWatched = true;
    CallBack<> pendingVideoReward;
    double pendingVideoRewardSince = 0;
    Connection coinChangeAsked_;
};

// The player's progress in `world` to change: its game manager's, null without one (as
// GameService).
GameState* GameStateOf(const engine::World& world);
// The same to read: a new game's progress without a game manager (GameService's check has
// then failed), so a reader needs no case of its own.
const GameState& ReadStateOf(const engine::World& world);
