// Start-up of the game scene's state, the currency rules, the experience step and the
// double-coin windows.
#include "game/game_manager.h"

#include <algorithm>
#include <limits>

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "core/level_effects.h"
#include "core/saturating.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"

void GameManager::Awake() {
    vars = &GameConfigOf(world());
    vars->gameMapEditor.mapPos.Clear();
    vars->gameMapEditor.mapHeight = {0, 0};
    vars->gameMapEditor.mapWidth = {0, 0};
    if (GameEvents* events = GameService<GameEvents>(world()))
        coinChangeAsked_ = events->coinChangeAsked.Connect(this, &GameManager::CoinChange);
    GetArchive();
}

void GameManager::Start() {
    if (auto* audio = GameService<AudioManager>(world()))
        audio->PlayBgAudio(AudioSpace::SoundType::BG);
}

void GameManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) LogMapPositions();
}

void GameManager::OnDisable() {
    coinChangeAsked_.Disconnect();
    // A tile bought in the last moments records the layout only 0.2 s after it is made; the
    // coins it cost are already saved, so the layout is recorded here before the last save.
    if (mapInit) mapInit->ApplyTileChange();
    SetArchive();
}

void GameManager::CoinChange(int _coinchange) {
    CoinChangeR(_coinchange);
}

bool GameManager::CoinChangeR(int _coinchange) {
    return ChangeCoins(_coinchange, CoinSource::Other);
}

void GameManager::EarnCoins(int amount, CoinSource source) {
    ChangeCoins(amount, source);
}

bool GameManager::ChangeCoins(int change, CoinSource source) {
    const std::int32_t before = coinTotal;
    GameEvents* events = GameService<GameEvents>(world());
    bool applied = ApplyChange(coinTotal, change, events ? &events->coinsGained : nullptr);
    if (applied) {
        // Booked as applied: a gain that meets the largest balance counts only what it added.
        const std::int64_t moved = std::int64_t{coinTotal} - before;
        if (change > 0) ledger.Earn(source, moved);
        if (change < 0) ledger.Spend(-moved);
        ExpChange(change / 10);
    }
    SetArchive();
    return applied;
}

bool GameManager::DiamondsChangeR(int _diamonds) {
    GameEvents* events = GameService<GameEvents>(world());
    bool applied =
        ApplyChange(diamondsTotal, _diamonds, events ? &events->diamondsGained : nullptr);
    SetArchive();
    return applied;
}

bool GameManager::ApplyChange(std::int32_t& total, int change, const Signal<int>* gained) {
    if (std::int64_t{total} + change < 0) return false;
    if (change > 0 && gained) gained->Broadcast(change);
    total = SaturatingAdd(total, change);
    return true;
}

void GameManager::ExpChange(int expAdd) {
    if (expAdd <= 0) return;
    PlayerAttributes& attributes = vars->playerAttributes;
    attributes.exp = SaturatingAdd(attributes.exp, 1);
    const bool levelUp = attributes.exp >= level_effects::LevelUpExperience(attributes.lv);
    if (levelUp) {
        attributes.exp = 0;
        attributes.lv = SaturatingAdd(attributes.lv, 1);
        // A level is progress: it is kept at once, not at the next coin change.
        SetArchive();
    }
    GameEvents* events = GameService<GameEvents>(world());
    if (!events) return;
    events->experienceChanged.Broadcast(int{attributes.exp});
    if (levelUp) events->levelRaised.Broadcast(int{attributes.lv});
}

void GameManager::DoubleMoneyGet(int doubleTime) {
    StartCoroutine(DoubleTime(doubleTime));
}

engine::Routine GameManager::DoubleTime(int doubleTime) {
    doubleCoin = 2;
    ++openDoubleWindows;
    doubleEndsAt = std::max(doubleEndsAt, world().clock().time + doubleTime);
    for (int i = 0; i < doubleTime; ++i)
        co_await engine::Wait(1);
    if (--openDoubleWindows == 0) doubleCoin = 1;
}

float GameManager::DoubleSecondsLeft() const {
    if (openDoubleWindows == 0) return 0;
    return static_cast<float>(std::max(0.0, doubleEndsAt - world().clock().time));
}

engine::Routine GameManager::CallBackTime(float callBackTime, CallBack<> action) {
    co_await engine::Wait(callBackTime);
    action();
}

void GameManager::LogMapPositions() const {
    vars->gameMapEditor.mapPos.Walk([](const auto& entry) {
        const auto& [position, tile] = entry;
        std::string name = tile ? tile->Name() : "(destroyed)";
        engine::Log::Debug(name + "    (" + engine::FormatFloat(position.x) + ", " +
                           engine::FormatFloat(position.y) + ", " +
                           engine::FormatFloat(position.z) + ")");
    });
}
