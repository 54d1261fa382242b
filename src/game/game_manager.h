// The central state holder of a game scene: the configuration asset, the coin and diamond
// balances and the only operations that change them, the experience step that comes with coin
// gains, the double-coin windows, the holds and the save archive. Other components reach
// it through GameService<GameManager>(world()): content puts it in the scene.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/call_back.h"
#include "core/game_config.h"
#include "core/signal.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "game/coin_ledger.h"
#include "game/holds.h"
#include "game/island_layout.h"

class GameManager : public engine::Component {
public:
    // A new game's diamonds, before any mission has paid.
    static constexpr std::int32_t kStartingDiamonds = 100;

    GameConfig* vars = nullptr;
    // Who holds the game still; paused while any hold is taken.
    Holds holds;
    // 2 while a double-coin window runs, else 1.
    std::int32_t doubleCoin = 1;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> guideMarker;
    engine::Ref<IslandLayout> mapInit;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    std::int32_t GetCoin() const { return coinTotal; }
    std::int32_t GetDiamond() const { return diamondsTotal; }
    // A spend larger than the balance is refused; a gain broadcasts coinsGained and, from 10
    // coins on, earns one experience point. The archive is saved after the change.
    void CoinChange(int _coinchange);
    // As CoinChange; false when the spend was refused.
    bool CoinChangeR(int _coinchange);
    // A gain paid by `source`, booked under it.
    void EarnCoins(int amount, CoinSource source);
    const CoinLedger& Ledger() const { return ledger; }
    // As CoinChangeR for diamonds (diamondsGained for gains, no experience).
    bool DiamondsChangeR(int _diamonds);
    // One experience point for any positive `expAdd`. The level-up rule: a total that reaches
    // level_effects::LevelUpExperience raises the level by one and starts the experience again
    // from 0, and the archive is saved. Then experienceChanged carries the new total, and
    // levelRaised the new level after a rise.
    void ExpChange(int expAdd);
    void DoubleMoneyGet(int doubleTime);
    // Coins count double for `doubleTime` seconds; overlapping windows keep them doubled until
    // the last one ends.
    engine::Routine DoubleTime(int doubleTime);
    // Game seconds until the last double-coin window ends; 0 while none runs.
    float DoubleSecondsLeft() const;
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
    using ArchiveField = std::variant<std::int32_t*, bool*>;
    std::vector<ArchiveField> ArchiveFields();
    // Applies what parses; returns what was wrong with the text ("" when nothing).
    std::string ReadProgressRecord(const std::string& text);
    bool ApplyChange(std::int32_t& total, int change, const Signal<int>* gained);
    bool ChangeCoins(int change, CoinSource source);
    void LogMapPositions() const;

    std::int32_t coinTotal = 100;
    std::int32_t diamondsTotal = kStartingDiamonds;
    CoinLedger ledger;
    int openDoubleWindows = 0;
    double doubleEndsAt = 0;
    bool interactiveGuardOn = false;
    bool loopingVideosWatched = true;
    CallBack<> pendingVideoReward;
    double pendingVideoRewardSince = 0;
    Connection coinChangeAsked_;
};
