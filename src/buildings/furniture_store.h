// The furniture store's building: it only opens and closes its door. The sale is the player's
// selling routine, run while the player stands on the store's sell spot.
#pragma once

#include "buildings/base_building.h"

class FurnitureStore : public BaseBuilding {
public:
    bool isEnter = false;
    bool moneyCost = false;

    static void DeclareMessages(engine::MessageTable& t);

    void PlayerArrive(const engine::Ref<engine::GameObject>& col);
    void PlayerExitDoor();

    std::string_view StateName() const override { return isEnter ? "open" : "idle"; }
};
