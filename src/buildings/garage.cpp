// The garage's door and the delivery.
#include "buildings/garage.h"

#include "buildings/vehicle.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "player/player_ctrl.h"

// Works the door by messages and turns a delivered car into coins. PlayerEnterDoor and
// PlayerExitDoor are paired through isEnter, while PlayerArrive is the delivery and pays only if
// the player is driving.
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
    PlayerCtrl* driver = PlayerCtrl::OfRunningPlayer(world());
    if (!driver || !driver->Driving()) return;
    StartCoroutine(MoneyCostAction());
    // The car is read before StopDriving ends the drive. Vehicle is looked for on the parent of
    // the driven body, and InitCar is started on the vehicle itself, so that routine does not
    // belong to the garage.
    const engine::GameObject* body = driver->DrivenCar();
    const engine::Transform* car = body ? body->transform().Parent() : nullptr;
    if (auto* vehicle = car ? car->gameObject().GetComponent<Vehicle>() : nullptr)
        vehicle->StartCoroutine(vehicle->InitCar());
    driver->StopDriving();
}

void Garage::PlayerExitDoor() {
    if (!isEnter) return;
    SetOpen(gameObject(), false);
    isEnter = false;
}

engine::Routine Garage::MoneyCostAction() {
    return BurstBatches(world(), Point(1), false, CoinSource::Garage);
}
