// The five furniture pieces, as loot inside the houses and as the templates the store's sale
// shows flying.
#include <array>
#include <string>

#include "content/buildings/building_meshes.h"
#include "content/buildings/buildings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "player/furniture.h"

namespace content::buildings {
namespace {

// Gives furniture objects their mesh and component, and registers a named template for each piece.
// The index links the two: a name's position here must match its mesh's position in PieceMesh, so
// a new piece goes into both lists at the same place.
constexpr std::array<const char*, 5> kTemplates = {"JiaJuSofa", "JiaJuTv", "JiaJuFridge",
                                                   "JiaJuLamp", "JiaJuSafe"};

const engine::MeshHandle& PieceMesh(int index) {
    const BuildingMeshes& m = Meshes();
    const std::array<const engine::MeshHandle*, 5> meshes = {&m.sofa, &m.tv, &m.fridge, &m.lamp,
                                                             &m.safe};
    // The remainder keeps the index in range: 5 wraps to 0, the sofa. The reference stays valid
    // because the local array holds only pointers into Meshes().
    return *meshes[static_cast<std::size_t>(index) % meshes.size()];
}

}  // namespace

void BuildFurniture(engine::GameObject& object, int index) {
    object.AddComponent<engine::MeshRenderer>(PieceMesh(index));
    object.AddComponent<Furniture>();
}

void RegisterFurnitureTemplates() {
    for (std::size_t i = 0; i < kTemplates.size(); ++i) {
        // Captures the index by value, as the callback can outlive the loop variable.
        engine::World::RegisterTemplate(kTemplates[i], [i](engine::GameObject& root) {
            BuildFurniture(root, static_cast<int>(i));
        });
    }
}

}  // namespace content::buildings
