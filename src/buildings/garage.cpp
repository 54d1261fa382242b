// The garage's door and the delivery.
#include "buildings/garage.h"

#include "buildings/vehicle.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"

void Garage::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("PlayerEnterDoor", &Garage::PlayerEnterDoor);
    t.Add("PlayerArrive", &Garage::PlayerArrive);
    t.Add("PlayerExcitDoor", &Garage::PlayerExitDoor);
}

void Garage::PlayerEnterDoor() {
    SetOpen(gameObject(), true);
    isEnter = true;
}

void Garage::PlayerArrive() {
    GameManager* manager = GameManager::ExistingInstance();
    if (!manager || !manager->drive) return;
    StartCoroutine(MoneyCostAction());
    const engine::Transform* car =
        manager->driveCar ? manager->driveCar->transform().Parent() : nullptr;
    if (auto* vehicle = car ? car->gameObject().GetComponent<Vehicle>() : nullptr)
        vehicle->StartCoroutine(vehicle->InitCar());
    manager->drive = false;
    manager->driveCar = nullptr;
}

void Garage::PlayerExitDoor() {
    if (!isEnter) return;
    SetOpen(gameObject(), false);
    isEnter = false;
}

engine::Routine Garage::MoneyCostAction() {
    return BurstBatches(Point(1), false, CoinSource::Garage);
}
