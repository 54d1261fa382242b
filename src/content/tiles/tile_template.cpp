// The parts every island tile shares. A tile is 20 units square; its signs stand at the ends
// of the four roads, just inside the edge they sell across.
#include "content/tiles/tile_template.h"

#include <string>

#include "engine/scene/world.h"
#include "world/is_land_ctrl.h"

namespace content {
namespace {

// Assembles a tile under a given root: the controller first, then the content group, then one sign
// per entry of the sign table. Registration only stores builders under template names; the tile
// itself is made when a builder is called with a root.
struct SignPlace {
    const char* name;
    engine::Vector3 position;
};

constexpr SignPlace kSigns[] = {
    {"Left", {-8, 0, 0}}, {"Right", {8, 0, 0}}, {"Up", {0, 0, 8}}, {"Down", {0, 0, -8}}};

void AddSign(engine::GameObject& root, const SignPlace& place) {
    engine::World& world = root.world();
    engine::GameObject* sign = world.CreateObject(place.name, &root.transform());
    sign->SetTag("SignArea");
    sign->transform().SetLocalPosition(place.position);
    engine::GameObject* canvas = world.CreateObject("Canvas", &sign->transform());
    world.CreateObject("NewIslandCost", &canvas->transform());
    world.CreateObject("File", &canvas->transform());
    // Hidden only once its children are in place; they go out of sight with it.
    sign->SetActive(false);
}

}  // namespace

void BuildTile(engine::GameObject& root, std::int32_t islandType) {
    // The type is stored on the controller, so tiles of different types share this one builder.
    root.AddComponent<IsLandCtrl>()->islandType = islandType;
    root.world().CreateObject("IsLands_01", &root.transform());
    for (const SignPlace& place : kSigns)
        AddSign(root, place);
}

void RegisterTileTemplates() {
    // The index in the name list is the island type, so the order of that list matters. The lambda
    // copies it because it runs after the loop has ended. The garage's type 8 lies outside the
    // list and is registered separately.
    for (std::size_t type = 0; type < kIslandTemplates.size(); ++type) {
        engine::World::RegisterTemplate(
            std::string(kIslandTemplates[type]),
            [type](engine::GameObject& root) { BuildTile(root, static_cast<std::int32_t>(type)); });
    }
    engine::World::RegisterTemplate(std::string(kGarageTemplate),
                                    [](engine::GameObject& root) { BuildTile(root, kGarageType); });
}

}  // namespace content
