// The garage's door and the delivery.
#include "buildings/car_ku.h"

#include "buildings/zai_ju.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"

// The player's messages open and close the garage door, with isEnter remembering an opening so
// that a leave without one does nothing. A delivery starts two coroutines side by side: the coin
// bursts on the garage, and InitCar on the car itself.
void CarKu::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("PlayerEnterDoor", &CarKu::PlayerEnterDoor);
    t.Add("PlayerArrive", &CarKu::PlayerArrive);
    t.Add("PlayerExcitDoor", &CarKu::PlayerExcitDoor);
}

void CarKu::PlayerEnterDoor() {
    SetOpen(gameObject(), true);
    isEnter = true;
}

void CarKu::PlayerArrive() {
    GameManager* manager = GameManager::ExistingInstance();
    // Without drive set, an arrival ends here. It is cleared below, so a repeated message does not
    // pay twice.
    if (!manager || !manager->drive) return;
    StartCoroutine(MoneyCostAction());
    // The ZaiJu sits on the parent of driveCar, so the parent is looked up before driveCar is
    // cleared.
    const engine::Transform* car =
        manager->driveCar ? manager->driveCar->transform().Parent() : nullptr;
    if (auto* zaiJu = car ? car->gameObject().GetComponent<ZaiJu>() : nullptr)
        zaiJu->StartCoroutine(zaiJu->InitCar());
    manager->drive = false;
    manager->driveCar = nullptr;
}

void CarKu::PlayerExcitDoor() {
    if (!isEnter) return;
    SetOpen(gameObject(), false);
    isEnter = false;
}

engine::Routine CarKu::MoneyCostAction() {
    return BurstBatches(Point(1), false, CoinSource::Garage);
}
