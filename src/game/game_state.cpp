// The rules of the player's progress: the balances, the experience step with the level-up rule,
// tools, furniture and the double-coin windows.
#include "game/game_state.h"

#include <algorithm>
#include <utility>

#include "core/game_events.h"
#include "core/level_effects.h"
#include "core/saturating.h"

// `events` is kept as a plain pointer and not owned; both balance changes check it for null before
// using its signals.
void GameState::Link(GameEvents* events, std::function<void()> keep) {
    events_ = events;
    keep_ = std::move(keep);
}

// Announces nothing and saves nothing: the game manager calls this before it reads the archive,
// and a save here would put a new game over the old record.
void GameState::StartNewGame(const GameConfig& start) {
    progress_ = Progress{};
    progress_.attributes = start.playerAttributes;
    progress_.bag = start.playerBag;
    ledger_ = CoinLedger{};
    openDoubleWindows_ = 0;
    doubleEndsAt_ = 0;
}

// Only the saved progress is replaced. The ledger and double-coin windows stay as they are, and
// nothing is kept, since the values came from the save.
void GameState::Restore(const Progress& progress) {
    progress_ = progress;
    restored.Broadcast();
}

namespace {

// The level field of `upgrade` in `progress`, const or not as the progress is.
template <class P>
auto& LevelIn(P& progress, Upgradable upgrade) {
    // InfoOf supplies a member pointer into the bag, so one expression reaches the level of
    // whichever tool is given.
    if (const Tool* tool = std::get_if<Tool>(&upgrade)) return progress.bag.*InfoOf(*tool).level;
    return std::get<Attribute>(upgrade) == Attribute::Speed ? progress.attributes.speedLV
                                                            : progress.attributes.powerLV;
}

}  // namespace

bool GameState::Owns(Tool tool) const {
    return progress_.bag.*InfoOf(tool).owned;
}

std::int32_t GameState::LevelOf(Upgradable upgrade) const {
    return LevelIn(progress_, upgrade);
}

// Applies the change, books it, announces it and earns experience, in that order, so the save at
// the end holds the coins and the experience together.
bool GameState::ChangeCoins(int change, CoinSource source) {
    const std::int32_t before = progress_.coins;
    const bool applied =
        ApplyChange(progress_.coins, change, events_ ? &events_->coinsGained : nullptr);
    if (applied) {
        // Booked as applied: a gain that meets the largest balance counts only what it added.
        const std::int64_t moved = std::int64_t{progress_.coins} - before;
        // With 2147483640 coins, a gain of 20 books 7, the room left below the 32-bit maximum.
        if (change > 0) ledger_.Earn(source, moved);
        if (change < 0) ledger_.Spend(-moved);
        coinsChanged.Broadcast(progress_.coins);
        // Integer division: 9 coins give 0 and no point, 10 or 250 give one point, and a spend
        // gives zero or less, which GainExperience ignores.
        GainExperience(change / 10);
    }
    Keep();
    return applied;
}

bool GameState::ChangeDiamonds(int change) {
    const bool applied =
        ApplyChange(progress_.diamonds, change, events_ ? &events_->diamondsGained : nullptr);
    if (applied) diamondsChanged.Broadcast(progress_.diamonds);
    Keep();
    return applied;
}

// The sum is taken in 64 bits, so it cannot overflow before the test: from 100, a change of -100
// leaves 0 and passes, while -101 is refused.
bool GameState::ApplyChange(std::int32_t& total, int change, const Signal<int>* gained) {
    if (std::int64_t{total} + change < 0) return false;
    if (change > 0 && gained) gained->Broadcast(change);
    total = SaturatingAdd(total, change);
    return true;
}

void GameState::GainExperience(int expAdd) {
    if (expAdd <= 0) return;
    PlayerAttributes& attributes = progress_.attributes;
    attributes.exp = SaturatingAdd(attributes.exp, 1);
    const bool levelUp = attributes.exp >= level_effects::LevelUpExperience(attributes.lv);
    if (levelUp) {
        attributes.exp = 0;
        attributes.lv = SaturatingAdd(attributes.lv, 1);
        // A level is progress: it is kept at once, not at the next coin change.
        Keep();
    }
    // Both signals go out after the fields are final, so a listener that reads the state back
    // finds the new level and experience.
    experienceChanged.Broadcast(int{attributes.exp});
    if (levelUp) levelRaised.Broadcast(int{attributes.lv});
}

void GameState::GiveTool(Tool tool) {
    progress_.bag.*InfoOf(tool).owned = true;
    Keep();
}

void GameState::RaiseLevel(Upgradable upgrade) {
    std::int32_t& level = LevelIn(progress_, upgrade);
    level = SaturatingAdd(level, 1);
    Keep();
}

// `level` refers into the progress itself, so the save inside ChangeCoins already sees the raised
// value.
bool GameState::BuyLevel(Upgradable upgrade, std::int32_t cost) {
    std::int32_t& level = LevelIn(progress_, upgrade);
    const std::int32_t before = level;
    level = SaturatingAdd(before, 1);
    if (ChangeCoins(-cost)) return true;
    level = before;
    // The refused ChangeCoins has already saved the raised level; without this second save the
    // archive would hold a level nobody paid for.
    Keep();
    return false;
}

void GameState::AddFurniture() {
    progress_.bag.furnitureCount = SaturatingAdd(progress_.bag.furnitureCount, 1);
    furnitureChanged.Broadcast(progress_.bag.furnitureCount);
    Keep();
}

bool GameState::TakeFurniture() {
    if (progress_.bag.furnitureCount <= 0) return false;
    --progress_.bag.furnitureCount;
    furnitureChanged.Broadcast(progress_.bag.furnitureCount);
    return true;
}

void GameState::OpenDoubleWindow(double endsAt) {
    ++openDoubleWindows_;
    // Windows ending at 30 and 50 leave 50 whichever opens first, so a short window never cuts a
    // longer one.
    doubleEndsAt_ = std::max(doubleEndsAt_, endsAt);
}

void GameState::CloseDoubleWindow() {
    if (openDoubleWindows_ > 0) --openDoubleWindows_;
}

// The end time outlives the windows, so the count decides first; the clamp covers a window whose
// end has passed before its close arrives.
float GameState::DoubleSecondsLeft(double now) const {
    if (openDoubleWindows_ == 0) return 0;
    return static_cast<float>(std::max(0.0, doubleEndsAt_ - now));
}

void GameState::Keep() const {
    // Calling an empty std::function throws, so changes made before Link simply go unsaved.
    if (keep_) keep_();
}
