// The log listens for the whole run beside the HUD; it never changes what the HUD gets.
#include "app/hud_event_log.h"

#include <vector>

#include "app/state/state_dump.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/scene/world.h"

namespace app {
namespace {

using nlohmann::ordered_json;

// Keeps just the latest event of each kind: every handler overwrites its own field, and a kind
// that was never sent stays null.
struct HudEventLog : engine::WorldService {
    explicit HudEventLog(engine::World& world) {
        GameEvents* found = GameService<GameEvents>(world);
        // Without game events nothing is connected, and the three fields remain null.
        if (!found) return;
        GameEvents& events = *found;
        connections.push_back(
            events.downTips.Connect([this](const std::string& tip) { downTips = tip; }));
        connections.push_back(events.downIconTips.Connect(
            [this](bool show, const Icon& icon, const std::string& text) {
                // A braced list of pairs that each start with a string becomes a JSON object, not
                // an array.
                downIconTips = {{"show", show}, {"icon", icon.sprite}, {"text", text}};
            }));
        connections.push_back(events.propTips.Connect(
            [this](const std::string& title, const Icon& icon, const std::string& line) {
                propTips = {{"title", title}, {"icon", icon.sprite}, {"line", line}};
            }));
    }

    ordered_json downTips;
    ordered_json downIconTips;
    ordered_json propTips;
    // The handlers capture this, so their connections are kept in the log itself and go when it
    // does.
    std::vector<Connection> connections;
};

}  // namespace

void RegisterHudEventLog() {
    RegisterStateField("hudEvents", [](engine::World& world) {
        // Only looks for the log and never creates one: a world that was not watched gives the
        // same three keys, all null.
        const HudEventLog* seen = world.FindService<HudEventLog>();
        if (!seen)
            return ordered_json{
                {"downTips", nullptr}, {"downIconTips", nullptr}, {"propTips", nullptr}};
        return ordered_json{{"downTips", seen->downTips},
                            {"downIconTips", seen->downIconTips},
                            {"propTips", seen->propTips}};
    });
}

void WatchHudEvents(engine::World& world) {
    // Asking for the service is what creates the log, and its constructor makes the connections;
    // the returned reference is not needed.
    world.Service<HudEventLog>();
}

}  // namespace app
