// The store's door.
#include "buildings/jia_ju_dian.h"

// Two messages drive the door's "Open" bool, and isEnter remembers an opening, so a leave message
// without one changes nothing.
void JiaJuDian::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("PlayerArrive", &JiaJuDian::PlayerArrive);
    t.Add("PlayerExcitDoor", &JiaJuDian::PlayerExcitDoor);
}

void JiaJuDian::PlayerArrive(engine::Ref<engine::GameObject>) {
    SetOpen(gameObject(), true);
    isEnter = true;
}

void JiaJuDian::PlayerExcitDoor() {
    if (!isEnter) return;
    SetOpen(gameObject(), false);
    isEnter = false;
}
