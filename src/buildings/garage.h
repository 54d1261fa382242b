// The garage: its door opens for the player, and a car driven onto its delivery spot pays three
// bursts of five coins and is parked back at its place 10 s later.
#pragma once

#include "buildings/base_building.h"

class Garage : public BaseBuilding {
public:
    bool isEnter = false;
    bool moneyCost = false;

    static void DeclareMessages(engine::MessageTable& t);

    void PlayerEnterDoor();
    void PlayerArrive();
    void PlayerExitDoor();
    engine::Routine MoneyCostAction();

    std::string_view StateName() const override { return isEnter ? "open" : "idle"; }
};
