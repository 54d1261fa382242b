// The HUD's counters: coins, diamonds, tiles, furniture and the experience bar are drawn from
// the game's state when the HUD starts and again whenever a change is announced, so they never
// show a value a frame late; the double-coin countdown follows the clock every frame.
#include <cmath>
#include <string>

#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "ui/main_ui.h"

namespace {

template <class Number>
void SetNumber(engine::Text* text, Number value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

// Without a manager or its vars nothing is connected or drawn, so the counters keep the text they
// had.
void MainUI::ListenToCounters() {
    GameManager* manager = GameService<GameManager>(world());
    if (!manager || !manager->vars) return;
    GameState& state = manager->State();
    // Captures which member to read, not the Text itself, so each change looks the reference up
    // afresh and SetNumber skips one that is null by then.
    auto number = [this](engine::Ref<engine::Text> MainUI::*text) {
        return [this, text](std::int32_t value) { SetNumber((this->*text).get(), value); };
    };
    connections_.push_back(state.coinsChanged.Connect(number(&MainUI::coinText)));
    connections_.push_back(state.diamondsChanged.Connect(number(&MainUI::diamondText)));
    connections_.push_back(state.furnitureChanged.Connect(number(&MainUI::furnitureText)));
    // Goes through ExperienceChange, which also checks for the first sign's hint; RedrawCounters
    // calls DrawExperience directly, so a restore redraws the bar without that check.
    connections_.push_back(state.experienceChanged.Connect(this, &MainUI::ExperienceChange));
    connections_.push_back(state.levelRaised.Connect(this, &MainUI::LevelRaised));
    connections_.push_back(state.restored.Connect([this] { RedrawCounters(); }));
    // The tile count is announced by the game events, not by the state; without them the other
    // counters still follow their changes.
    if (GameEvents* events = GameService<GameEvents>(world())) {
        connections_.push_back(events->tilePlaced.Connect(
            [this](std::size_t tiles) { SetNumber(islandText.get(), tiles); }));
    }
    // The connections only report later changes, so the present values are drawn once here.
    RedrawCounters();
}

void MainUI::RedrawCounters() {
    GameManager* manager = GameService<GameManager>(world());
    if (!manager || !manager->vars) return;
    const GameState& state = manager->State();
    SetNumber(coinText.get(), state.Coins());
    SetNumber(diamondText.get(), state.Diamonds());
    SetNumber(islandText.get(), manager->vars->gameMapEditor.mapPos.Count());
    SetNumber(furnitureText.get(), state.FurnitureCount());
    DrawExperience(state.Experience());
}

void MainUI::RedrawDoubleTime() {
    GameManager* manager = GameService<GameManager>(world());
    if (!doubleTimeText || !manager) return;
    // Rounded up, so the last fraction of a second still reads 0:01 and the label hides only when
    // no time is left.
    const int left =
        static_cast<int>(std::ceil(manager->State().DoubleSecondsLeft(world().clock().time)));
    doubleTimeText->gameObject().SetActive(left > 0);
    if (left <= 0) return;
    const int seconds = left % 60;
    // Pads seconds below ten: 65 left gives 1:05, and 130 gives 2:10.
    doubleTimeText->SetText(std::to_string(left / 60) + (seconds < 10 ? ":0" : ":") +
                            std::to_string(seconds));
}
