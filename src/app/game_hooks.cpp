// "coins N" sends a coin change through the coinChangeAsked event, as an island tile pays; the
// state fields read the game manager and its configuration (null while no game manager runs).
#include "app/game_hooks.h"

#include "app/script/script_command.h"
#include "app/state/state_dump.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "core/tools.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"

namespace app {
namespace {

using nlohmann::ordered_json;

// The argument is checked here, without a world; the returned command gets its world, and looks up
// the manager, only when it runs. A bad argument is therefore reported even if no game was ever
// started.
std::unique_ptr<ScriptCommand> ParseCoins(const std::vector<std::string>& args,
                                          std::string& error) {
    int amount = 0;
    if (args.size() != 1) {
        error = "needs N";
        return nullptr;
    }
    if (!ParseIntArg(args[0], amount, error)) return nullptr;
    return InstantCommand([amount](engine::World& world, std::string& failure) {
        const GameManager* manager = FindGameService<GameManager>(world);
        if (!manager) {
            failure = "no game manager is running";
            return false;
        }
        // Read before the broadcast, since a listener may change the balance during it and the
        // check below needs the balance the request met.
        const std::int32_t before = manager->State().Coins();
        if (auto* events = FindGameService<GameEvents>(world))
            events->coinChangeAsked.Broadcast(amount);
        // The game refuses a spend beyond the balance, as it does a payment: said, not failed.
        if (std::int64_t{before} + amount < 0) {
            // With 30 coins, "coins -50" gives -20 and is logged, while "coins -30" gives exactly
            // 0 and is not. The sum is taken in 64 bits because two large 32-bit values could
            // overflow.
            engine::Log::Warning("coins " + std::to_string(amount) + ": refused, the balance is " +
                                 std::to_string(before));
        }
        return true;
    });
}

// A field of the running game manager, null without one.
void ManagerField(std::string name, std::function<ordered_json(GameManager&)> read) {
    // The manager is looked up at each read instead of being captured, because the field is
    // registered without a world at hand and a manager may not be running yet.
    RegisterStateField(std::move(name), [read = std::move(read)](engine::World& world) {
        GameManager* manager = FindGameService<GameManager>(world);
        // The vars pointer has to be set too, as the mapInfo reader dereferences it. A
        // default-made ordered_json is null, which is what the dump then shows.
        return manager && manager->vars ? read(*manager) : ordered_json();
    });
}

// ManagerField calls these readers only with a manager whose vars is set, so none of them checks
// for null.
void RegisterStateFields() {
    ManagerField("coins", [](GameManager& m) { return m.State().Coins(); });
    ManagerField("diamonds", [](GameManager& m) { return m.State().Diamonds(); });
    ManagerField("exp", [](GameManager& m) { return m.State().Experience(); });
    ManagerField("lv", [](GameManager& m) { return m.State().Level(); });
    ManagerField("doubleCoin", [](GameManager& m) { return m.State().CoinFactor(); });
    ManagerField("paused", [](GameManager& m) { return m.holds.Any(); });
    ManagerField("holds", [](GameManager& m) { return m.holds.Names(); });
    ManagerField("tools", [](GameManager& m) {
        // Made an object explicitly, so that an empty tool list would dump as {} and not as null.
        ordered_json tools = ordered_json::object();
        for (const ToolInfo& tool : Tools())
            tools[tool.key] = m.State().Owns(tool.tool);
        return tools;
    });
    ManagerField("levels", [](GameManager& m) {
        ordered_json levels = ordered_json::object();
        for (const ToolInfo& tool : Tools())
            levels[tool.levelKey] = m.State().LevelOf(tool.tool);
        // These two levels are looked up by Attribute and have no ToolInfo in the loop above, so
        // their keys are written by hand; a tool with the same levelKey would be overwritten.
        levels["speedLV"] = m.State().LevelOf(Attribute::Speed);
        levels["powerLV"] = m.State().LevelOf(Attribute::Power);
        return levels;
    });
    ManagerField("jiaJuCount", [](GameManager& m) { return m.State().FurnitureCount(); });
    ManagerField("earned", [](GameManager& m) {
        ordered_json earned = ordered_json::object();
        // Relies on the sources being numbered from 0 without gaps and on Count coming last: a
        // source added before Count then appears in the dump without a change here.
        for (std::size_t i = 0; i < static_cast<std::size_t>(CoinSource::Count); ++i) {
            const auto source = static_cast<CoinSource>(i);
            earned[std::string(CoinSourceName(source))] = m.State().Ledger().Earned(source);
        }
        return earned;
    });
    ManagerField("spent", [](GameManager& m) { return m.State().Ledger().Spent(); });
    ManagerField("mapInfo", [](GameManager& m) { return m.vars->gameMapEditor.mapInfo; });
}

}  // namespace

void RegisterGameCoreHooks() {
    RegisterScriptCommand("coins", "N",
                          "changes the coins by N as a payment does (a spend beyond the balance is "
                          "refused); does not wait",
                          ParseCoins);
    RegisterStateFields();
}

void ApplyLanguageOption(engine::World& world, const std::string& lang) {
    // Any non-empty value other than "zh" selects English; there is no error for an unknown
    // language.
    if (!lang.empty()) GameConfigOf(world).isChinese = lang == "zh";
}

}  // namespace app
