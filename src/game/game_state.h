// The player's progress as one model: the coin and diamond balances with the coin ledger,
// experience and level, the robber's attributes, the tools (owned flags and levels), the
// furniture carried and the double-coin windows. The game manager owns it and saves it; the
// operations below hold the game's rules, and the views subscribe to the signals that announce
// each change instead of polling.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>

#include "core/game_config.h"
#include "core/signal.h"
#include "core/tools.h"
#include "game/coin_ledger.h"

struct GameEvents;

// Everything the saved progress record holds.
struct Progress {
    // A new game's balances, before anything is earned.
    static constexpr std::int32_t kStartingCoins = 100;
    static constexpr std::int32_t kStartingDiamonds = 100;

    std::int32_t coins = kStartingCoins;
    std::int32_t diamonds = kStartingDiamonds;
    PlayerAttributes attributes;
    PlayerBag bag;
};

// The robber's own levels, sold beside the tools' on the tool panel.
enum class Attribute : std::uint8_t { Speed, Power };
// Whatever a level can be bought for.
using Upgradable = std::variant<Tool, Attribute>;

class GameState {
public:
    // Gains are heard on `events` (none without them); `keep` saves the progress whenever a
    // rule says a change is kept at once.
    void Link(GameEvents* events, std::function<void()> keep);
    // The authored start values of `start`, the starting balances, empty books and no
    // double-coin window.
    void StartNewGame(const GameConfig& start);
    // The whole progress replaced (a save read back), announced on `restored`.
    void Restore(const Progress& progress);
    const Progress& Current() const { return progress_; }

    std::int32_t Coins() const { return progress_.coins; }
    std::int32_t Diamonds() const { return progress_.diamonds; }
    const CoinLedger& Ledger() const { return ledger_; }
    std::int32_t Experience() const { return progress_.attributes.exp; }
    std::int32_t Level() const { return progress_.attributes.lv; }
    bool Owns(Tool tool) const;
    std::int32_t LevelOf(Upgradable upgrade) const;
    std::int32_t FurnitureCount() const { return progress_.bag.furnitureCount; }

    // A spend larger than the balance is refused (false, nothing announced); a gain is heard
    // on the events' coinsGained before the balance changes, saturates at the largest balance,
    // is booked under `source` as applied and, from 10 coins on, earns one experience point.
    // The progress is kept after every call.
    bool ChangeCoins(int change, CoinSource source = CoinSource::Other);
    // As ChangeCoins for diamonds (diamondsGained for gains, no books, no experience).
    bool ChangeDiamonds(int change);
    // One experience point for any positive `expAdd`. The level-up rule: a total that reaches
    // level_effects::LevelUpExperience raises the level by one, starts the experience again
    // from 0 and keeps the progress; then experienceChanged carries the new total, and
    // levelRaised the new level after a rise.
    void GainExperience(int expAdd);
    // A tool picked up is owned from then on; kept at once.
    void GiveTool(Tool tool);
    // A free level; kept at once.
    void RaiseLevel(Upgradable upgrade);
    // The level rises before the spend, so the one save the spend makes holds both: a crash can
    // never keep the payment and lose the level. A refused spend takes the level back.
    bool BuyLevel(Upgradable upgrade, std::int32_t cost);
    // A piece of furniture reached the robber; kept at once.
    void AddFurniture();
    // A piece left for the store: false, and nothing changes, when none is carried. Kept with
    // the coins its sale brings.
    bool TakeFurniture();

    // Coins count double while any window is open; the last to close ends the doubling.
    void OpenDoubleWindow(double endsAt);
    void CloseDoubleWindow();
    // 2 while a double-coin window is open, else 1.
    std::int32_t CoinFactor() const { return openDoubleWindows_ > 0 ? 2 : 1; }
    // Seconds from `now` until the last window ends; 0 while none is open.
    float DoubleSecondsLeft(double now) const;

    // The new totals after each change.
    Signal<std::int32_t> coinsChanged;
    Signal<std::int32_t> diamondsChanged;
    Signal<std::int32_t> furnitureChanged;
    // The experience total after a step (0 when the step raised the level).
    Signal<int> experienceChanged;
    // The new level, once it is kept.
    Signal<int> levelRaised;
    // Every value may have changed at once.
    Signal<> restored;

private:
    bool ApplyChange(std::int32_t& total, int change, const Signal<int>* gained);
    void Keep() const;

    Progress progress_;
    CoinLedger ledger_;
    int openDoubleWindows_ = 0;
    double doubleEndsAt_ = 0;
    GameEvents* events_ = nullptr;
    std::function<void()> keep_;
};
