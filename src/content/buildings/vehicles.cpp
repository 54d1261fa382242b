// The car and the garage. The car's triggers and its footprint (the body's box, which people
// walk around) stand at the parking place and stay there while the body is driven away; the
// triggers stand beside the body, at the trunk and the driver's door. The garage's
// exit lies furthest out on the drive in, its door area next, the drop-off spot inside.
#include "buildings/garage.h"
#include "buildings/vehicle.h"
#include "content/buildings/building_parts.h"
#include "content/buildings/buildings.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/view_clearing.h"
#include "world/car_footprint.h"

namespace content::buildings {
namespace {

using engine::Vector3;

constexpr float kTrunkHinge = -0.95f;
// Half the body's width and length (building_meshes.cpp).
constexpr engine::Vector2 kCarHalfSize{0.9f, 1.9f};

}  // namespace

void AddCar(engine::GameObject& tileRoot, const char* groupName, Vector3 at, float yaw) {
    engine::GameObject& group = AddPart(tileRoot, groupName, {});
    engine::GameObject& car = AddPart(group, "Car", at, nullptr, yaw);
    engine::GameObject& body = AddPart(car, "Car", {});
    engine::GameObject& carBody = AddPart(body, "che", {}, &Meshes().carBody);
    engine::Animator& animator = AddDoorAnimator(carBody);
    AddLeaf(carBody, animator,
            {.mesh = &Meshes().trunkLid, .at = {0, 0.92f, kTrunkHinge}, .openEuler = {70, 0, 0}});
    AddArea(car, "CarBehindBox", "Pop", {0, 0, -2.7f}, {1.8f, 2, 1.0f});
    AddArea(car, "CarDrive", "Pop", {1.5f, 0, 0.2f}, {1.0f, 2, 1.6f});
    AddPart(car, "CarFootprint", {}).AddComponent<CarFootprint>()->halfSize = kCarHalfSize;
    car.AddComponent<Vehicle>()->buildingType = ThingSpace::BuildingType::Vehicle;
}

void AddGarage(engine::GameObject& parent, Vector3 at, float yaw) {
    const ShellSize s = kGarageShell;
    const float front = -s.depth / 2;
    engine::GameObject& garage = AddPart(parent, "Garage", at, nullptr, yaw);
    garage.AddComponent<engine::MeshRenderer>(Meshes().garage);
    auto* occluder = garage.AddComponent<ViewOccluder>();
    AddWallColliders(garage, s, kGarageDoorWidth);
    engine::Animator& animator = AddDoorAnimator(garage);
    // The roll-up door rises and folds in under the ceiling.
    occluder->AlsoFades(AddLeaf(garage, animator,
                                {.mesh = &Meshes().garageDoor,
                                 .at = {-kGarageDoorWidth / 2, 0, front + kWallThickness / 2},
                                 .solid = {kGarageDoorWidth, kGarageDoorHeight, 0.15f},
                                 .openOffset = {0, kGarageDoorHeight, 0},
                                 .openEuler = {90, 0, 0}}));
    AddNameBoard(garage, "GARAGE", {0, s.height - 0.45f, front - 0.2f}, 2.6f,
                 engine::Color::Bytes(250, 200, 30));
    AddArea(garage, "CarExcitrBox", "CarKu", {0, 0, front - 2.4f}, {4, 2, 1.2f});
    AddArea(garage, "CarEnter", "CarKu", {0, 0, front - 0.9f}, {3, 2, 1.2f});
    AddArea(garage, "CarEnterBox", "CarKu", {0, 0, 0.4f}, {2, 2, 2.4f});
    auto* building = garage.AddComponent<Garage>();
    building->buildingType = ThingSpace::BuildingType::Vehicle;
    building->interactivityTrans = {&AddPart(garage, "DoorPoint", {0, 0, front}),
                                    &AddPart(garage, "CoinPoint", {0, 0.3f, -0.8f})};
}

}  // namespace content::buildings
