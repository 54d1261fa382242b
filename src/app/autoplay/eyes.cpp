/*
 * Turns the running scene into plain values for the bot: positions, prices, counters, tool levels
 * and the text of a tip. Some come from the game manager's state, others from scene objects found
 * by tag, name or path, so renaming those objects blinds the bot. Nothing is kept between calls;
 * each one looks afresh. What can't be read comes back as an empty value, and Autoplay::Frame
 * neither walks nor presses a panel's button while the counters or the player's position are
 * missing.
 */
#include "app/autoplay/eyes.h"

#include <charconv>

#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "panels/ui_manager.h"
#include "player/money.h"
#include "player/player_ctrl.h"
#include "ui/main_ui.h"

namespace app::autoplay {
namespace {

// The eyes read the world that runs, as a player's eyes read the screen.
const engine::World& Running() {
    return engine::World::Current();
}

engine::Transform* HudPanel() {
    auto* panels = FindGameService<UIManager>(Running());
    return panels ? panels->GetPanel(SceneType::GAME, PanelType::MAIN) : nullptr;
}

// Reads the price from the sign's label, as a player would; empty when the label is missing or is
// not a whole number.
std::optional<int> PriceOn(engine::GameObject& sign) {
    engine::Transform* label = sign.transform().Find("Canvas/NewIslandCost");
    const auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    const std::string& shown = text->text();
    int price = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), price);
    // from_chars stops at the first character that doesn't fit, so the end is checked too: "1200"
    // gives 1200, while "12x" stops after 12 and is refused, as is an empty label.
    if (error != std::errc() || end != shown.data() + shown.size()) return std::nullopt;
    return price;
}

}  // namespace

// An empty list carries weight: once enough tiles stand, the bot takes it to mean that the plan is
// done.
std::vector<SignSeen> ShownSigns() {
    std::vector<SignSeen> signs;
    for (engine::GameObject* sign : engine::GameObject::FindGameObjectsWithTag("SignArea")) {
        if (const auto price = PriceOn(*sign))
            signs.push_back({sign->transform().Position(), *price});
    }
    return signs;
}

// Gives at most one position for each name, in the order of the names and not by distance; the
// caller picks the nearest.
std::vector<engine::Vector3> ToolPickups() {
    std::vector<engine::Vector3> tools;
    for (const char* name : {"EquireMentShow", "Crowbar", "BoxingGlove", "CarKey", "Hun"}) {
        if (const engine::GameObject* pickup = engine::GameObject::Find(name))
            tools.push_back(pickup->transform().Position());
    }
    return tools;
}

// Takes in people the player can't get to; the bot prefers those well inside a tile and falls back
// on the rest.
std::vector<engine::Vector3> People() {
    std::vector<engine::Vector3> people;
    for (engine::GameObject* person : engine::GameObject::FindGameObjectsWithTag("Npc"))
        people.push_back(person->transform().Position());
    return people;
}

std::vector<engine::Vector3> Tiles() {
    std::vector<engine::Vector3> tiles;
    if (const GameManager* manager = FindGameService<GameManager>(Running());
        manager && manager->vars) {
        // The map's keys are the tiles' positions. ReadCounters counts the same map, so both agree
        // on how many tiles stand.
        manager->vars->gameMapEditor.mapPos.Walk(
            [&](const auto& entry) { tiles.push_back(entry.first); });
    }
    return tiles;
}

std::optional<engine::Vector3> PlayerAt() {
    const GameManager* manager = FindGameService<GameManager>(Running());
    if (!manager || !manager->player) return std::nullopt;
    return manager->player->transform().Position();
}

std::optional<Counters> ReadCounters() {
    const GameManager* manager = FindGameService<GameManager>(Running());
    if (!manager || !manager->vars) return std::nullopt;
    return Counters{manager->State().Coins(), manager->State().Level(),
                    manager->vars->gameMapEditor.mapPos.Count()};
}

std::optional<Carried> ReadCarried() {
    const GameManager* manager = FindGameService<GameManager>(Running());
    if (!manager || !manager->vars) return std::nullopt;
    const PlayerBag& bag = manager->State().Current().bag;
    // The bag can be read without a running player, who then simply counts as not driving.
    const PlayerCtrl* driver = PlayerCtrl::OfRunningPlayer(Running());
    return Carried{bag.crowbar, bag.boxingGlove,    bag.carKey,
                   bag.pistol,  bag.furnitureCount, driver && driver->Driving()};
}

// The order must match kToolRowPaths in the panel code, since one row number indexes both: row 3
// is carKeyLV here and "ToolsGroup/CarKey" there. A swap would make the bot press the wrong row's
// button.
ToolLevels ReadToolLevels() {
    const GameManager* manager = FindGameService<GameManager>(Running());
    if (!manager || !manager->vars) return {};
    const PlayerBag& bag = manager->State().Current().bag;
    return {bag.crowbarLV, bag.boxingGloveLV, bag.cudgelLV, bag.carKeyLV, bag.pistolLV};
}

std::string LevelTip() {
    engine::Transform* hud = HudPanel();
    const MainUI* ui = hud ? hud->gameObject().GetComponent<MainUI>() : nullptr;
    const engine::GameObject* tip = ui ? ui->downIconTips.get() : nullptr;
    // The whole chain of parents must be active, so text left on a hidden tip is not taken for a
    // fresh one.
    if (!tip || !tip->ActiveInHierarchy()) return "";
    const engine::Transform* rank = tip->transform().Find("Rank");
    const auto* text = rank ? rank->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

std::vector<engine::Vector3> CoinsLying() {
    std::vector<engine::Vector3> coins;
    // Thrown coins stay under the pool; the shown ones lie about or fly to the player.
    const SceneItemManager* pool = FindGameService<SceneItemManager>(Running());
    if (!pool) return coins;
    for (const engine::Transform* child : pool->transform().Children()) {
        const engine::GameObject& object = child->gameObject();
        // The Money test leaves out anything else that hangs under the pool, and ActiveSelf leaves
        // out coins waiting there unused.
        if (object.ActiveSelf() && object.GetComponent<Money>()) coins.push_back(child->Position());
    }
    return coins;
}

}  // namespace app::autoplay
