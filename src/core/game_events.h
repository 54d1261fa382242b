// The game's events, one typed signal each, owned by the world the game runs in (one of its
// game services: GameService<GameEvents>(world())). Senders and listeners agree on the
// arguments at compile time; listeners hold the Connection they get.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/hud_events.h"
#include "core/signal.h"

// The HUD panels that boards in the world open.
enum class BoardPanel : std::uint8_t { Tools, DressUp };
// "tool panel", "dress-up panel": the words of the messages about it.
inline const char* BoardPanelName(BoardPanel panel) {
    return panel == BoardPanel::Tools ? "tool panel" : "dress-up panel";
}

struct GameEvents {
    // A coin change asked for by code that does not hold the game's state (an island tile's
    // payment, the "coins" script command); the game manager applies it.
    Signal<int> coinChangeAsked;
    // A gain applied to the balance, before the balance changes (the state's own signals carry
    // the new totals).
    Signal<int> coinsGained;
    Signal<int> diamondsGained;
    // A tile took its place on the map: how many tiles the map holds now.
    Signal<std::size_t> tilePlaced;
    // Progress towards the missions of a slot (mission slot, amount): a tile bought, a trunk
    // forced, furniture taken or sold, a person knocked down, coins gained.
    Signal<std::int32_t, std::int32_t> missionProgress;
    // The bat, once owned, shows in the robber's hand.
    Signal<> showBatInHand;
    // The robber stepped on a board that opens one of the HUD's panels.
    Signal<BoardPanel> boardPanelAsked;

    // The HUD's messages: the tip line at the bottom, the tips card (title, icon, line), the
    // click circle with its action, the bottom icon button (shown, owned, icon, pressable,
    // action) and the tip beside that icon (shown, icon, text).
    Signal<std::string> downTips;
    Signal<std::string, Icon, std::string> propTips;
    Signal<HudAction> clickProp;
    Signal<bool, bool, Icon, bool, HudAction> downIcon;
    Signal<bool, Icon, std::string> downIconTips;

    // The form the trigger handler sends whenever the player leaves an area.
    void HideDownIcon() { downIcon.Broadcast(false, false, Icon{}, false, HudAction{}); }
};
