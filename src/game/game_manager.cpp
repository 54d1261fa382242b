// Start-up of the game scene's state: a new game's progress, then the saved one; the last save
// as the scene ends, and the double-coin windows' clock.
#include "game/game_manager.h"

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"

GameState* GameStateOf(const engine::World& world) {
    GameManager* manager = GameService<GameManager>(world);
    return manager ? &manager->State() : nullptr;
}

const GameState& ReadStateOf(const engine::World& world) {
    static const GameState kNewGame;
    const GameState* state = GameStateOf(world);
    return state ? *state : kNewGame;
}

void GameManager::Awake() {
    vars = &GameConfigOf(world());
    vars->gameMapEditor.mapPos.Clear();
    vars->gameMapEditor.mapHeight = {0, 0};
    vars->gameMapEditor.mapWidth = {0, 0};
    GameEvents* events = GameService<GameEvents>(world());
    state_.Link(events, [this] { SetArchive(); });
    state_.StartNewGame(*vars);
    if (events) {
        coinChangeAsked_ =
            events->coinChangeAsked.Connect([this](int change) { state_.ChangeCoins(change); });
    }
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

void GameManager::DoubleMoneyGet(int doubleTime) {
    StartCoroutine(DoubleTime(doubleTime));
}

engine::Routine GameManager::DoubleTime(int doubleTime) {
    state_.OpenDoubleWindow(world().clock().time + doubleTime);
    for (int i = 0; i < doubleTime; ++i)
        co_await engine::Wait(1);
    state_.CloseDoubleWindow();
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
