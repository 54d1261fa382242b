// A parked car: the crowbar forces its trunk for 15 coins (re-armed 10 s later), the car key
// lets the player drive it away to the garage, which parks it again 10 s after delivery.
#pragma once

#include "buildings/base_building.h"

class Vehicle : public BaseBuilding {
public:
    engine::Vector3 carDefaultPos;
    engine::Vector3 carDefaultAngle;
    bool carInit = true;
    bool moneyCost = false;

    static void DeclareMessages(engine::MessageTable& t);

    void Start() override;
    void PlayerArrive(engine::Ref<engine::GameObject> col);
    void PlayerDrive(const engine::Ref<engine::GameObject>& col);
    // The actions the click circle runs.
    void OpenTrunk();
    void Drive();
    engine::Routine MoneyCostAction();
    engine::Routine InitBorn(engine::Ref<engine::GameObject> col);
    engine::Routine InitCar();

    bool TrunkOpen() const;
    std::string_view StateName() const override;

private:
    // Another car's rows mean nothing while the player drives: taking it would leave the
    // first car hidden for good.
    bool PlayerDriving() const;
    engine::GameObject* Body() const { return Child("Car"); }
    void SetBodySpeed(float speed) const;

    engine::Ref<engine::GameObject> trunk;
    bool driven = false;
};
