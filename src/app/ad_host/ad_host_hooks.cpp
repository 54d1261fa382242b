#include "app/ad_host/ad_host_hooks.h"

#include <optional>
#include <utility>

#include "app/ad_host/ad_host_stand_in.h"
#include "app/script/script_command.h"
#include "app/state/state_dump.h"
#include "core/game_services.h"
#include "engine/scene/messages.h"
#include "engine/scene/world.h"
#include "game/android_ads_bridge.h"
#include "game/game_manager.h"

namespace app {
namespace {

// The host bridge is given this object's address, so it has to stay in place for the whole run.
std::optional<AdHostStandIn> g_standIn;

// An advert break holds the game in the game manager's name: the break comes from outside the
// scene, and the manager is what asked the host for the video.
void HoldGame(bool hold) {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    // Kept between calls, since one call takes the hold and a later one releases it; 0 means no
    // hold is stored.
    static HoldId advertHold = 0;
    GameManager* manager = FindGameService<GameManager>(world);
    if (!manager) return;
    if (hold) {
        advertHold = manager->holds.Take(*manager, "advert break");
    } else {
        // The stored id is cleared as it is handed over, so a second release passes 0 and not an
        // id already given back.
        manager->holds.Release(std::exchange(advertHold, 0), *manager);
    }
}

std::optional<AdHostMode> ParseMode(const std::string& word) {
    if (word == "break") return AdHostMode::Break;
    if (word == "ok") return AdHostMode::Ok;
    if (word == "fail") return AdHostMode::Fail;
    if (word == "silent") return AdHostMode::Silent;
    return std::nullopt;
}

std::unique_ptr<ScriptCommand> ParseAdHost(const std::vector<std::string>& args,
                                           std::string& error) {
    std::optional<AdHostMode> mode = args.size() == 1 ? ParseMode(args[0]) : std::nullopt;
    if (!mode) {
        error = "needs break, ok, fail or silent";
        return nullptr;
    }
    // The mode is read when the game asks for a video, so a video already queued keeps its answer.
    return InstantCommand([mode = *mode](engine::World&, std::string&) {
        if (g_standIn) g_standIn->SetMode(mode);
        return true;
    });
}

std::unique_ptr<ScriptCommand> ParseHostSend(const std::vector<std::string>& args,
                                             std::string& error) {
    if (args.size() != 2) {
        error = "needs HANDLER ID";
        return nullptr;
    }
    // A message no handler takes would vanish without a trace, as on a phone; a script says so.
    engine::MessageTable handlers;
    AndroidAdsBridge::DeclareMessages(handlers);
    if (!handlers.Find(args[0])) {
        error = "the advert bridge has no handler \"" + args[0] +
                "\" (it has VideoHandleAds, VideoHandleAdsFail and smsHandle)";
        return nullptr;
    }
    engine::HostMessage message{"AndroidAdsBridge", args[0], args[1]};
    return InstantCommand([message](engine::World& world, std::string&) {
        world.Service<engine::HostBridge>().Send(message);
        return true;
    });
}

nlohmann::ordered_json AdsState(engine::World& world) {
    GameManager* manager = FindGameService<GameManager>(world);
    auto* bridge = world.FindService<engine::HostBridge>();
    nlohmann::ordered_json calls = nlohmann::ordered_json::array();
    if (bridge) {
        for (const std::string& call : bridge->CallsMade())
            calls.push_back(call);
    }
    return {{"pending", manager && manager->HasPendingReward()},
            {"hostCalls", calls},
            {"guard", manager && manager->VideoGuardOn()},
            {"showing", g_standIn && g_standIn->Showing()}};
}

}  // namespace

void RegisterAdHostHooks() {
    RegisterScriptCommand("ad-host", "break|ok|fail|silent",
                          "sets how the stand-in host answers later videos; does not wait",
                          ParseAdHost);
    RegisterScriptCommand(
        "host-send", "HANDLER ID",
        "sends the advert bridge the host's message HANDLER with ID; does not wait", ParseHostSend);
    RegisterStateField("ads", AdsState);
}

void InstallAdHostStandIn() {
    g_standIn.emplace(HoldGame);
    engine::HostBridge::SetHost(&*g_standIn);
}

}  // namespace app
