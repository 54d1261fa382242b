// What stands in each tile type's four quarters: its buildings and the decoration that gives
// the type its look. Everything solid stays at least half a unit off the roads, which are 4
// units wide; buildings face the road beside them.
#include <span>

#include "content/buildings/buildings.h"
#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"
#include "content/world/tiles.h"
#include "content/world/world_meshes.h"

namespace content::world {
namespace {

// Fills a tile's quarters from its type number in two independent steps. AddQuarters takes the
// type's table from PropsOf, turns each entry's kind into a PropDef with Def and hands it to
// AddProp; AddBuildings places the large pieces at fixed spots 6 units out on both axes. Nothing
// checks for overlap, so the tables keep those spots clear by hand and must change together with
// the switch in AddBuildings.
enum class Kind { Tree, Palm, Pine, Rock, Bush, Lamp, Fence, Bench };

// Position on the tile, measured from its centre: +x is right and +z is up, so {-6, -6} lies in
// the lower left quarter.
struct Placed {
    Kind kind;
    float x, z;
};

// The returned PropDef points into the shared meshes, so `m` must stay a reference: pointers into
// a local copy would dangle once this returns.
PropDef Def(Kind kind) {
    const WorldMeshes& m = Meshes();
    switch (kind) {
        case Kind::Tree:
            return {"Tree", &m.tree, {0.6f, 2, 0.6f}, true};
        case Kind::Palm:
            return {"Palm", &m.palm, {0.5f, 3, 0.5f}, true};
        case Kind::Pine:
            return {"Pine", &m.pine, {0.6f, 2, 0.6f}, true};
        case Kind::Rock:
            return {"Rock", &m.rock, {1.2f, 1, 1.2f}};
        case Kind::Bush:
            return {"Bush", &m.bush};
        case Kind::Lamp:
            return {"LampPost", &m.lampPost, {0.3f, 3, 0.3f}};
        case Kind::Fence:
            // Props are placed without a yaw, so a fence runs along x: at {6, -3.5} it covers x
            // from 4 to 8 and stays 1.4 units below the road's edge at z = -2.
            return {"Fence", &m.fence, {4, 0.9f, 0.2f}};
        case Kind::Bench:
            return {"Bench", &m.bench, {1.8f, 0.6f, 0.6f}};
    }
    return {};
}

using K = Kind;
constexpr Placed kMeadow[] = {{K::Tree, -5, 5},      {K::Tree, -8, 8}, {K::Tree, -7.5f, 3.8f},
                              {K::Fence, 6, -3.5f},  {K::Bush, 5, -7}, {K::Bush, 8, -8},
                              {K::Lamp, 2.8f, -2.8f}};
constexpr Placed kShopping[] = {
    {K::Bench, -6, 3.5f},    {K::Bench, -6, 8},       {K::Lamp, 2.8f, 2.8f}, {K::Lamp, -2.8f, 2.8f},
    {K::Lamp, 2.8f, -2.8f},  {K::Lamp, -2.8f, -2.8f}, {K::Tree, -6, -6},     {K::Tree, 6, -6},
    {K::Bush, -8.5f, -3.5f}, {K::Bush, 8.5f, -3.5f}};
// The lower left quarter holds just a corner lamp, because AddStartTileBoards puts the tool desk
// at {-6, -6}.
constexpr Placed kStart[] = {{K::Palm, 5, -5},        {K::Palm, 8, -7},    {K::Palm, 6, -8.5f},
                             {K::Palm, -7, 7},        {K::Rock, -8, 3.5f}, {K::Lamp, 2.8f, 2.8f},
                             {K::Lamp, -2.8f, -2.8f}, {K::Bush, 8, 8}};
// No pine stands in the upper right quarter, which the furniture house takes.
constexpr Placed kForest[] = {{K::Pine, -4, 4},       {K::Pine, -7, 5},      {K::Pine, -5, 8},
                              {K::Pine, -8.5f, 8.5f}, {K::Pine, -4, -4},     {K::Pine, -7, -5},
                              {K::Pine, -5, -8},      {K::Pine, 4, -4},      {K::Pine, 7, -5},
                              {K::Pine, 5, -8},       {K::Rock, 8.5f, -8.5f}};
constexpr Placed kDry[] = {{K::Rock, 5, 5},  {K::Rock, 8, 7},  {K::Bush, 6, 8.5f},
                           {K::Rock, -6, 6}, {K::Bush, -8, 4}, {K::Fence, 6, -3.5f},
                           {K::Rock, 7, -7}, {K::Bush, 4, -8}};
constexpr Placed kEvening[] = {{K::Lamp, 2.8f, 2.8f},   {K::Lamp, -2.8f, 2.8f},
                               {K::Palm, -6, -6},       {K::Palm, 6, -6},
                               {K::Bush, -8.5f, -3.5f}, {K::Bush, 8.5f, -8.5f}};
constexpr Placed kGarage[] = {{K::Lamp, 2.8f, 2.8f},   {K::Lamp, 2.8f, -2.8f},
                              {K::Lamp, -2.8f, -2.8f}, {K::Rock, -6, -6},
                              {K::Rock, 7, -7},        {K::Fence, 6, -3.5f}};

// The spans view tables with static storage, so they stay valid after the return.
std::span<const Placed> PropsOf(std::int32_t islandType) {
    switch (islandType) {
        case 0:
            return kMeadow;
        case 1:
            return kShopping;
        case 2:
            return kStart;
        case 3:
            return kForest;
        case 4:
            return kDry;
        case 5:
            return kEvening;
        // Takes kGarageType and also any unlisted number, which then gets the garage's decoration
        // but no building from AddBuildings.
        default:
            return kGarage;
    }
}

}  // namespace

// The group sits at the tile's origin, so table positions serve unchanged as local ones. Props of
// one kind share a name, so a lookup by name can't tell them apart.
void AddQuarters(engine::GameObject& group, std::int32_t islandType) {
    for (const Placed& placed : PropsOf(islandType))
        AddProp(group, Def(placed.kind), {placed.x, 0, placed.z});
}

void AddBuildings(engine::GameObject& root, engine::GameObject& group, std::int32_t islandType) {
    namespace b = content::buildings;
    switch (islandType) {
        case 0:
            b::AddRobHouse(group, {6, 0, 6}, 0);
            b::AddCar(root, "CarPark", {-6, 0, -6}, 180);
            break;
        case 1:
            b::AddFurnitureStore(group, {6, 0, 6}, 0);
            break;
        case 3:
            b::AddFurnitureHouse(root, {6, 0, 6}, 0);
            break;
        // AddCarTriggers returns early when the root already has a child of this name, so renaming
        // the group would let it add a second set of triggers on the same lot.
        case 4:
            // The crowbar's guide arrow looks the trunk up as "Islands_2/Car/CarBehindBox".
            b::AddCar(root, "Islands_2", {-6, 0, -6}, 180);
            break;
        case 5:
            b::AddRobHouse(group, {-6, 0, 6}, 0);
            b::AddNightclub(group, {6, 0, 6}, 0);
            break;
        case kGarageType:
            b::AddGarage(group, {6, 0, 6}, 0);
            b::AddCar(root, "CarPark", {-6, 0, 6}, 0);
            break;
        // The starting tile, type 2, ends here: its boards and desk come from AddStartTileBoards.
        default:
            break;
    }
}

}  // namespace content::world
