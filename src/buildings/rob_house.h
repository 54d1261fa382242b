// A house the player enters through its door once the pistol is owned, robs at one spot inside
// for three bursts of five coins, and that locks for a while after the player leaves.
#pragma once

#include "buildings/base_building.h"

class RobHouse : public BaseBuilding {
public:
    bool isEnter = false;
    bool moneyCost = false;

    static void DeclareMessages(engine::MessageTable& t);

    void PlayerEnterDoor();
    void PlayerArrive();
    void PlayerExitDoor();
    // The robbing action the click circle runs.
    void Rob();
    engine::Routine MoneyCostAction();

    std::string_view StateName() const override;

protected:
    // A higher pistol level shortens the lock by two seconds a level.
    int LockSeconds() const override;
    void AfterLock() override;
};
