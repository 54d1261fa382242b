// The walking commands parse their words here and hand the goal to WalkCommand; the sign
// walker finds the tile by its position in the placed-tiles dictionary, whatever its name.
#include "app/player_hooks.h"

#include <algorithm>
#include <cstdio>

#include "app/collect_coins_command.h"
#include "app/player_state.h"
#include "app/walk_command.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "world/find_sign.h"
#include "world/island_tile.h"
#include "world/map_init.h"

namespace app {
namespace {

using Args = std::vector<std::string>;

// The index is where the optional word would stand, right after the required ones: 2 for "X Z", 3
// for "X Z SIDE". The walking commands thereby share one default.
bool ParseTimeout(const Args& args, std::size_t index, float& timeout, std::string& error) {
    return ParseTimeoutArg(args, index, WalkCommand::kDefaultTimeout, timeout, error);
}

// The first two words, X and Z, as a point on the ground.
bool ParseGroundPoint(const Args& args, engine::Vector3& point, std::string& error) {
    // Reads args[0] and args[1] unchecked, so callers must run CheckArgCount first. The point is
    // left as it was unless both numbers parse.
    float x = 0, z = 0;
    if (!ParseFloatArg(args[0], x, error) || !ParseFloatArg(args[1], z, error)) return false;
    point = {x, 0, z};
    return true;
}

std::unique_ptr<ScriptCommand> ParseWalkTo(const Args& args, std::string& error) {
    engine::Vector3 goal;
    float timeout = 0;
    // The order matters: the words are read only after their number is known to be right, and the
    // first failure leaves its message in error.
    if (!CheckArgCount(args, 2, 3, "X Z [TIMEOUT]", error) ||
        !ParseGroundPoint(args, goal, error) || !ParseTimeout(args, 2, timeout, error)) {
        return nullptr;
    }
    return std::make_unique<WalkCommand>(goal, timeout);
}

std::unique_ptr<ScriptCommand> ParseWalkToObject(const Args& args, std::string& error) {
    float timeout = 0;
    if (!CheckArgCount(args, 1, 2, "PATH [TIMEOUT]", error) ||
        !ParseTimeout(args, 1, timeout, error)) {
        return nullptr;
    }
    const std::string& path = args[0];
    // Passes a finder instead of a fixed point: the path is looked up when the command runs, so
    // the object need not exist while the script is parsed. The lambda keeps its own copy of the
    // path.
    return std::make_unique<WalkCommand>(
        [path](engine::World&, std::string& failure) -> engine::GameObject* {
            engine::GameObject* object = engine::GameObject::Find(path);
            if (!object) failure = "no active object at '" + path + "'";
            return object;
        },
        timeout);
}

// Tells two failures apart: no sign object found is reported as a missing tile, while a sign that
// exists but is inactive is reported as not shown.
engine::GameObject* ShownSign(const engine::World& world, engine::Vector3 tilePos,
                              const std::string& side, std::string& error) {
    engine::GameObject* sign = FindSign(world, tilePos, side);
    if (sign && sign->ActiveInHierarchy()) return sign;
    // With %g a number takes at most 13 characters, so the text needs no more than 30 and the
    // terminator. Whole numbers print without decimals: 12 and 0 give "(12, 0)".
    char where[64];
    std::snprintf(where, sizeof where, "(%g, %g)", static_cast<double>(tilePos.x),
                  static_cast<double>(tilePos.z));
    error = sign ? "the tile at " + std::string(where) + " shows no " + side + " sign"
                 : std::string("no tile at ") + where;
    return nullptr;
}

std::unique_ptr<ScriptCommand> ParseWalkToSign(const Args& args, std::string& error) {
    engine::Vector3 tilePos;
    float timeout = 0;
    if (!CheckArgCount(args, 3, 4, "X Z SIDE [TIMEOUT]", error) ||
        !ParseGroundPoint(args, tilePos, error) || !ParseTimeout(args, 3, timeout, error)) {
        return nullptr;
    }
    const std::string& side = args[2];
    // Checked while parsing, so a misspelt side is refused at once; later ShownSign could blame
    // the tile for it. The match is exact, including capitals, and the message repeats the names
    // in kSignNames.
    if (std::find(MapInit::kSignNames.begin(), MapInit::kSignNames.end(), side) ==
        MapInit::kSignNames.end()) {
        error = "SIDE must be Left, Right, Up or Down";
        return nullptr;
    }
    // Position and side are captured by value, because the sign is looked up only when the command
    // runs.
    return std::make_unique<WalkCommand>(
        [tilePos, side](engine::World& world, std::string& failure) {
            return ShownSign(world, tilePos, side, failure);
        },
        timeout);
}

// Restored tiles keep their template names, so a tile is found by its number.
engine::GameObject* TileChild(int islandID, const std::string& path, std::string& error) {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    const GameManager* manager = FindGameService<GameManager>(world);
    // A null root skips the loop, so a game that is not running ends in the same "no tile
    // numbered" message as an unknown number.
    const engine::Transform* root =
        manager && manager->mapInit ? &manager->mapInit->transform() : nullptr;
    for (int i = 0; root && i < root->ChildCount(); ++i) {
        const engine::GameObject& tile = root->GetChild(i)->gameObject();
        const IslandTile* ctrl = tile.GetComponent<IslandTile>();
        // Children without an IslandTile are passed over. The first tile with the number settles
        // the search: if it lacks the child, no further tile is tried.
        if (!ctrl || ctrl->islandID != islandID) continue;
        // The path is relative to the tile, unlike the one walkto-object takes.
        engine::Transform* child = tile.transform().Find(path);
        if (!child) error = "tile " + std::to_string(islandID) + " has no '" + path + "'";
        return child ? &child->gameObject() : nullptr;
    }
    error = "no tile numbered " + std::to_string(islandID);
    return nullptr;
}

std::unique_ptr<ScriptCommand> ParseWalkToTile(const Args& args, std::string& error) {
    int islandID = 0;
    float timeout = 0;
    if (!CheckArgCount(args, 2, 3, "ID CHILDPATH [TIMEOUT]", error) ||
        !ParseIntArg(args[0], islandID, error) || !ParseTimeout(args, 2, timeout, error)) {
        return nullptr;
    }
    // Any text is accepted as the path here; whether the tile has such a child shows only when the
    // command runs.
    const std::string& path = args[1];
    return std::make_unique<WalkCommand>(
        [islandID, path](engine::World&, std::string& failure) {
            return TileChild(islandID, path, failure);
        },
        timeout);
}

std::unique_ptr<ScriptCommand> ParseCollectCoins(const Args& args, std::string& error) {
    float timeout = 0;
    // No word is required, so the timeout is the first one, at index 0.
    if (!CheckArgCount(args, 0, 1, "[TIMEOUT]", error) || !ParseTimeout(args, 0, timeout, error)) {
        return nullptr;
    }
    return std::make_unique<CollectCoinsCommand>(timeout);
}

}  // namespace

// Each usage text has to agree with the CheckArgCount limits and the usage string in its parser.
// The player's dump fields are registered here as well, so one call sets up both.
void RegisterPlayerHooks() {
    RegisterScriptCommand("walkto", "X Z [TIMEOUT]",
                          "walks the player to (X, Z) and waits until there (fails after TIMEOUT)",
                          ParseWalkTo);
    RegisterScriptCommand("walkto-object", "PATH [TIMEOUT]",
                          "walks the player to the object at PATH and waits until there",
                          ParseWalkToObject);
    RegisterScriptCommand("walkto-sign", "X Z SIDE [TIMEOUT]",
                          "walks onto the SIDE sign of the tile at (X, Z) and waits until there",
                          ParseWalkToSign);
    RegisterScriptCommand("walkto-tile", "ID CHILDPATH [TIMEOUT]",
                          "walks to the child at CHILDPATH of the tile numbered ID",
                          ParseWalkToTile);
    RegisterScriptCommand("collect-coins", "[TIMEOUT]",
                          "walks to the coins lying within a tile's width until none is left",
                          ParseCollectCoins);
    RegisterPlayerStateFields();
}

}  // namespace app
