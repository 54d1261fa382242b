// The trunk and driver's door of the car on the crowbar's tiles, in the group "Islands_2" that
// the crowbar's arrow finds: triggers tagged "Pop" beside the car's lot, which stands in the
// lower left quarter facing up the tile.
#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"

namespace content::world {
namespace {

constexpr engine::Vector3 kCarLot{-6, 0, -6};

void AddPopTrigger(engine::GameObject& car, const char* name, engine::Vector3 at,
                   engine::Vector3 size) {
    engine::GameObject& trigger = AddChild(car, name, at);
    trigger.SetTag("Pop");
    AddTriggerBox(trigger, size);
}

}  // namespace

void AddCarTriggers(engine::GameObject& root) {
    // A tile whose buildings already stand a car there keeps that one.
    if (root.transform().Find("Islands_2")) return;
    engine::GameObject& group = AddChild(root, "Islands_2");
    engine::GameObject& car = AddChild(group, "Car", kCarLot);
    AddPopTrigger(car, "CarBehindBox", {0, 0, -2.6f}, {1.6f, 2, 1.2f});
    AddPopTrigger(car, "CarDrive", {-1.5f, 0, 0.4f}, {1.2f, 2, 1.4f});
}

}  // namespace content::world
