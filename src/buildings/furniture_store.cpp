// The store's door.
#include "buildings/furniture_store.h"

// Opens the door on arrival and closes it on exit; isEnter makes an exit without an earlier
// arrival do nothing, and StateName reports it.
void FurnitureStore::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("PlayerArrive", &FurnitureStore::PlayerArrive);
    t.Add("PlayerExcitDoor", &FurnitureStore::PlayerExitDoor);
}

void FurnitureStore::PlayerArrive(const engine::Ref<engine::GameObject>&) {
    SetOpen(gameObject(), true);
    isEnter = true;
}

void FurnitureStore::PlayerExitDoor() {
    if (!isEnter) return;
    SetOpen(gameObject(), false);
    isEnter = false;
}
