/*
 * Calls the registration functions one after another and adds the "time" field itself, where
 * 1.25000004 is dumped as 1.25. The script parser looks commands up by name, so RegisterAll has to
 * run before a script is loaded; a command not registered by then is reported as unknown. A new
 * group of hooks takes effect once its function is called here.
 */
#include "app/registrations.h"

#include <cmath>

#include "app/ad_host/ad_host_hooks.h"
#include "app/buildings_hooks.h"
#include "app/game_hooks.h"
#include "app/hud_event_log.h"
#include "app/level_up_answer.h"
#include "app/panels_hooks.h"
#include "app/people_hooks.h"
#include "app/player_hooks.h"
#include "app/script/builtin_commands.h"
#include "app/script/ui_commands.h"
#include "app/state/state_dump.h"
#include "app/ui_hooks.h"
#include "app/world_hooks.h"
#include "content/demo/demo.h"
#include "engine/scene/world.h"

namespace app {

void RegisterAll() {
    RegisterBuiltinCommands();
    RegisterUiCommands();
    RegisterGameCoreHooks();
    RegisterPlayerHooks();
    RegisterWorldHooks();
    RegisterHudEventLog();
    RegisterUiHooks();
    RegisterPeopleHooks();
    RegisterBuildingsHooks();
    RegisterAdHostHooks();
    RegisterPanelsHooks();
    RegisterLevelUpAnswer();
    content::RegisterRenderBenchScene();
    // Rounded to microseconds: frame times are floats, their sum carries float noise.
    RegisterStateField(
        "time", [](engine::World& world) { return std::round(world.clock().time * 1e6) / 1e6; });
}

}  // namespace app
