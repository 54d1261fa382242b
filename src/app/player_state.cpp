// Objects are named by their path from the scene root, so a dump tells apart the triggers of
// the same name on different tiles.
#include "app/player_state.h"

#include <algorithm>

#include "app/state/dump_kinds.h"
#include "app/state/state_dump.h"
#include "core/game_services.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "player/follow_camera.h"
#include "player/money.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"
#include "props/base_prop.h"
#include "world/island_tile.h"

namespace app {
namespace {

using nlohmann::ordered_json;

ordered_json Position(const engine::Transform& t) {
    const engine::Vector3 p = t.Position();
    // Three numbers in braces make a JSON array, [x, y, z].
    return {p.x, p.y, p.z};
}

ordered_json PathOf(const engine::GameObject* object) {
    if (!object) return nullptr;
    std::string path = object->Name();
    // Each parent's name is put in front on the way up: "Sign" becomes "Tile/Sign", then
    // "Map/Tile/Sign".
    for (const engine::Transform* up = object->transform().Parent(); up; up = up->Parent())
        path.insert(0, up->gameObject().Name() + "/");
    return path;
}

ordered_json ArrowTarget(const PlayerEvent& events) {
    const engine::GameObject* canvas = events.ArrowCanvas();
    // A hidden arrow gives null even if a target is still set. Only the canvas's own active flag
    // counts, not its parents'.
    if (!canvas || !canvas->ActiveSelf()) return nullptr;
    return PathOf(events.playerDirLookTarget.get());
}

void AddEventFields(const engine::GameObject& player, ordered_json& state) {
    const PlayerEvent* events = player.GetComponent<PlayerEvent>();
    const PlayerCtrl* ctrl = player.GetComponent<PlayerCtrl>();
    // This key is written in either case, as null without a controller or animator. "inReach" and
    // "arrow" are left out altogether when the player has no PlayerEvent.
    state["animateEvent"] = ctrl && ctrl->m_Animator
                                ? ordered_json(ctrl->m_Animator->GetInteger("AnimateEvent"))
                                : ordered_json();
    if (!events) return;
    // The list may hold empty references and inactive people, so its size could be larger than the
    // number given here. The null test has to come before the call.
    state["inReach"] =
        std::count_if(events->peopleInReach.begin(), events->peopleInReach.end(),
                      [](const auto& person) { return person && person->ActiveInHierarchy(); });
    state["arrow"] = ArrowTarget(*events);
}

// Null when the player has no PlayerEvent; PathOf turns that into a JSON null for "popTrans".
const engine::GameObject* InteractionPoint(const engine::GameObject& player) {
    const auto* events = player.GetComponent<PlayerEvent>();
    return events ? events->InteractionPoint() : nullptr;
}

bool Driving() {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    const PlayerCtrl* driver = PlayerCtrl::OfRunningPlayer(world);
    // False both when no player is running and when the running one is not driving.
    return driver && driver->Driving();
}

ordered_json PlayerState(engine::World& world) {
    const GameManager* manager = FindGameService<GameManager>(world);
    if (!manager || !manager->player) return nullptr;
    ordered_json state{{"pos", Position(manager->player->transform())},
                       {"drive", Driving()},
                       {"popTrans", PathOf(InteractionPoint(*manager->player))}};
    // The key is missing, not null, while the manager has no vars; the test guards the State()
    // call.
    if (manager->vars) state["jiaJuCount"] = manager->State().FurnitureCount();
    AddEventFields(*manager->player, state);
    return state;
}

ordered_json CameraState(engine::World&) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const FollowCamera* follow = camera->gameObject().GetComponent<FollowCamera>();
    // "follow" is false both for a disabled FollowCamera and for a camera without one.
    return {{"pos", Position(camera->transform())}, {"follow", follow && follow->enabled()}};
}

// Collects in scene order, then root order. The pointers are raw and meant for use at once; the
// callers here keep none of them.
template <class T>
std::vector<T*> InScenes(engine::World& world, bool includeInactive) {
    std::vector<T*> found;
    for (const auto& scene : world.Scenes()) {
        for (const engine::Transform* root : scene->Roots()) {
            for (T* t : root->gameObject().GetComponentsInChildren<T>(includeInactive))
                found.push_back(t);
        }
    }
    return found;
}

// The pickups that have shown themselves, whether still lying or taken since.
ordered_json Pickups(engine::World& world) {
    ordered_json list = ordered_json::array();
    // Inactive objects are included so that a pickup no longer shown can still be listed with
    // "taken"; Revealed() then drops those that have not appeared yet.
    for (const BaseProp* prop : InScenes<BaseProp>(world, true)) {
        if (!prop->Revealed()) continue;
        // A pickup with no tile above it is listed all the same, with a null "tile".
        const IslandTile* tile = prop->gameObject().GetComponentInParent<IslandTile>();
        list.push_back({{"tile", tile ? ordered_json(tile->islandID) : ordered_json()},
                        {"kind", DumpKind(prop->TypeName())},
                        {"shown", prop->gameObject().ActiveInHierarchy()},
                        {"taken", prop->Taken()}});
    }
    return list;
}

ordered_json CoinsLying(engine::World& world) {
    // Inactive coins are left out. Without any coins, or without a game, the result is 0 and not
    // null.
    return InScenes<Money>(world, false).size();
}

}  // namespace

void RegisterPlayerStateFields() {
    RegisterStateField("player", PlayerState);
    RegisterStateField("camera", CameraState);
    RegisterStateField("pickups", Pickups);
    RegisterStateField("coinsLying", CoinsLying);
}

}  // namespace app
