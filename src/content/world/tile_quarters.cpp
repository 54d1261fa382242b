// What stands in each tile type's four quarters: the lots where its buildings go (a plain
// building for now) and the decoration that gives the type its look. Everything stays at
// least half a unit off the roads, which are 4 units wide.
#include <span>

#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"
#include "content/world/world_meshes.h"

namespace content::world {
namespace {

enum class Kind {
    Tree,
    Palm,
    Pine,
    Rock,
    Bush,
    Lamp,
    Fence,
    Bench,
    House,
    Store,
    Club,
    Garage,
    Car
};

struct Placed {
    Kind kind;
    float x, z;
    float yaw = 0;
};

PropDef Def(Kind kind) {
    const WorldMeshes& m = Meshes();
    switch (kind) {
        case Kind::Tree:
            return {"Tree", &m.tree, {0.6f, 2, 0.6f}};
        case Kind::Palm:
            return {"Palm", &m.palm, {0.5f, 3, 0.5f}};
        case Kind::Pine:
            return {"Pine", &m.pine, {0.6f, 2, 0.6f}};
        case Kind::Rock:
            return {"Rock", &m.rock, {1.2f, 1, 1.2f}};
        case Kind::Bush:
            return {"Bush", &m.bush};
        case Kind::Lamp:
            return {"LampPost", &m.lampPost, {0.3f, 3, 0.3f}};
        case Kind::Fence:
            return {"Fence", &m.fence, {4, 0.9f, 0.2f}};
        case Kind::Bench:
            return {"Bench", &m.bench, {1.8f, 0.6f, 0.6f}};
        case Kind::House:
            return {"HouseLot", &m.house, {5, 3, 5}};
        case Kind::Store:
            return {"StoreLot", &m.shop, {6, 3.5f, 5}};
        case Kind::Club:
            return {"NightclubLot", &m.club, {6, 4, 5}};
        case Kind::Garage:
            return {"GarageLot", &m.garage, {6, 3.5f, 6}};
        case Kind::Car:
            return {"CarLot", &m.car, {1.8f, 1.3f, 3.8f}};
    }
    return {};
}

using K = Kind;
// Houses in the upper quarters face the road below them (yaw 0), those in the lower quarters
// the road above (yaw 180).
constexpr Placed kMeadow[] = {{K::House, 6, 6}, {K::Car, -6, -6},       {K::Tree, -5, 5},
                              {K::Tree, -8, 8}, {K::Tree, -7.5f, 3.8f}, {K::Fence, 6, -3.5f},
                              {K::Bush, 5, -7}, {K::Bush, 8, -8},       {K::Lamp, 2.8f, -2.8f}};
constexpr Placed kShopping[] = {
    {K::Store, 6, 6},       {K::Bench, -6, 3.5f},    {K::Bench, -6, 8},       {K::Lamp, 2.8f, 2.8f},
    {K::Lamp, -2.8f, 2.8f}, {K::Lamp, 2.8f, -2.8f},  {K::Lamp, -2.8f, -2.8f}, {K::Tree, -6, -6},
    {K::Tree, 6, -6},       {K::Bush, -8.5f, -3.5f}, {K::Bush, 8.5f, -3.5f}};
constexpr Placed kStart[] = {{K::Palm, 5, -5},        {K::Palm, 8, -7},    {K::Palm, 6, -8.5f},
                             {K::Palm, -7, 7},        {K::Rock, -8, 3.5f}, {K::Lamp, 2.8f, 2.8f},
                             {K::Lamp, -2.8f, -2.8f}, {K::Bush, 8, 8}};
constexpr Placed kForest[] = {{K::House, 6, 6},  {K::Pine, -4, 4},       {K::Pine, -7, 5},
                              {K::Pine, -5, 8},  {K::Pine, -8.5f, 8.5f}, {K::Pine, -4, -4},
                              {K::Pine, -7, -5}, {K::Pine, -5, -8},      {K::Pine, 4, -4},
                              {K::Pine, 7, -5},  {K::Pine, 5, -8},       {K::Rock, 8.5f, -8.5f}};
constexpr Placed kDry[] = {{K::Car, -6, -6},     {K::Rock, 5, 5},  {K::Rock, 8, 7},
                           {K::Bush, 6, 8.5f},   {K::Rock, -6, 6}, {K::Bush, -8, 4},
                           {K::Fence, 6, -3.5f}, {K::Rock, 7, -7}, {K::Bush, 4, -8}};
constexpr Placed kEvening[] = {
    {K::House, -6, 6}, {K::Club, 6, 6},  {K::Lamp, 2.8f, 2.8f},   {K::Lamp, -2.8f, 2.8f},
    {K::Palm, -6, -6}, {K::Palm, 6, -6}, {K::Bush, -8.5f, -3.5f}, {K::Bush, 8.5f, -8.5f}};
constexpr Placed kGarage[] = {
    {K::Garage, 6, -6, 180}, {K::Car, -6, 6},   {K::Lamp, 2.8f, 2.8f}, {K::Lamp, 2.8f, -2.8f},
    {K::Lamp, -2.8f, -2.8f}, {K::Rock, -6, -6}, {K::Rock, 7, 7},       {K::Fence, 6, 3.5f}};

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
        default:
            return kGarage;
    }
}

}  // namespace

void AddQuarters(engine::GameObject& group, std::int32_t islandType) {
    for (const Placed& placed : PropsOf(islandType))
        AddProp(group, Def(placed.kind), {placed.x, 0, placed.z}, placed.yaw);
}

}  // namespace content::world
