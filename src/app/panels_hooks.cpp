/*
 * Connects the HUD panels to scripts and to the state dump. The parser checks the panel word and
 * returns an instant command that looks the panel up only when it runs, so parsing needs no
 * running scene. The dump fields fetch their objects anew for each dump and give null when the
 * thing described is absent, whereas an empty array means it is there but has no rows.
 */
#include "app/panels_hooks.h"

#include "app/script/script_command.h"
#include "app/state/state_dump.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "missions/mission_config_item.h"
#include "missions/mission_system.h"
#include "player/robber_outfit.h"
#include "ui/dress_up_panel.h"
#include "ui/tile_map_view.h"
#include "ui/tool_panel.h"

namespace app {
namespace {

using nlohmann::ordered_json;

// The true argument includes inactive children, so a panel that is still closed can be found.
// Gives null without a HUD.
template <class T>
T* Panel() {
    engine::GameObject* canvas = engine::GameObject::Find("HUD");
    return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
}

// Opens a staged panel the way its board does; the panel holds the game while it is open.
bool OpenStaged(StagedPanel* panel, std::string& failure) {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    // Callers pass the result of Panel() straight in, so a missing panel is caught here.
    if (!panel || !FindGameService<GameManager>(world)) {
        failure = "no game scene with its panels is running";
        return false;
    }
    panel->gameObject().SetActive(true);
    return true;
}

// Asks the world for its registered mission system instead of searching under the HUD, and unlike
// OpenStaged does not require a GameManager.
bool OpenMissions(const engine::World& world, std::string& failure) {
    MissionSystem* missions = MissionSystem::Registered(world);
    if (!missions) {
        failure = "no mission panel has started";
        return false;
    }
    missions->gameObject().SetActive(true);
    return true;
}

std::unique_ptr<ScriptCommand> ParseOpenPanel(const std::vector<std::string>& args,
                                              std::string& error) {
    if (args.size() != 1 ||
        (args[0] != "tool" && args[0] != "dress" && args[0] != "map" && args[0] != "missions")) {
        error = "needs tool, dress, map or missions";
        return nullptr;
    }
    // The word is copied into the command, which must not depend on the caller's args when it
    // runs.
    return InstantCommand([which = args[0]](engine::World& world, std::string& failure) {
        if (which == "tool") return OpenStaged(Panel<ToolPanel>(), failure);
        if (which == "dress") return OpenStaged(Panel<DressUpPanel>(), failure);
        if (which == "missions") return OpenMissions(world, failure);
        // The parser let only four words through, so what remains here is "map".
        TileMapView* view = Panel<TileMapView>();
        if (!view) {
            failure = "no map overview in this scene";
            return false;
        }
        view->OnTitleCameraOnBtnClick();
        return true;
    });
}

ordered_json Position(const engine::GameObject& object) {
    const engine::Vector3 p = object.transform().Position();
    return ordered_json::array({p.x, p.y, p.z});
}

// The camera's position is given whether the overview is on or off; "on" tells the two apart.
ordered_json Overview(engine::World&) {
    const TileMapView* view = Panel<TileMapView>();
    if (!view || !view->tileMapConfig.tileCamera) return nullptr;
    return {{"on", view->IsOn()}, {"camera", Position(*view->tileMapConfig.tileCamera)}};
}

// The rows come from a static function that takes the world, not from the panel object, so they
// are listed while "open" is false too.
ordered_json ToolPanelField(engine::World& world) {
    const ToolPanel* panel = Panel<ToolPanel>();
    if (!panel || !FindGameService<GameManager>(world)) return nullptr;
    ordered_json rows = ordered_json::array();
    for (const ToolPanel::RowView& row : ToolPanel::Rows(world))
        rows.push_back({{"name", row.name},
                        {"level", row.level},
                        {"cost", row.cost},
                        {"state", ToolPanel::StateName(row.state)}});
    return {{"open", panel->IsOpen()}, {"rows", rows}};
}

// Each step hands a null on to the next, so the one test covers a missing manager, player or
// outfit.
ordered_json Outfit(engine::World& world) {
    const GameManager* manager = FindGameService<GameManager>(world);
    const engine::GameObject* player = manager ? manager->player.get() : nullptr;
    const auto* outfit = player ? player->GetComponent<RobberOutfit>() : nullptr;
    if (!outfit) return nullptr;
    return outfit->Worn();
}

ordered_json Missions(engine::World& world) {
    const MissionSystem* missions = MissionSystem::Registered(world);
    if (!missions) return nullptr;
    ordered_json rows = ordered_json::array();
    for (const auto& row : missions->missionRows) {
        // Empty slots are skipped, so a row's index in the dump may differ from its index in
        // missionRows; match rows by "id".
        if (row)
            rows.push_back({{"id", row->missionID},
                            {"progress", row->progress},
                            {"goal", row->finishEnd},
                            {"reward", row->Diamonds()}});
    }
    return rows;
}

}  // namespace

void RegisterPanelsHooks() {
    RegisterScriptCommand("open-panel", "tool|dress|map|missions",
                          "opens that panel as its board or button does; does not wait",
                          ParseOpenPanel);
    RegisterStateField("overview", Overview);
    RegisterStateField("toolPanel", ToolPanelField);
    RegisterStateField("outfit", Outfit);
    RegisterStateField("missions", Missions);
}

}  // namespace app
