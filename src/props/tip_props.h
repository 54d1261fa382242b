// The two pickups that only show a tip: the shop logo, which points out the furniture store and
// hides once it has been shown, and the nightclub's pickup, whose showing holds the camera on it
// for a second flight and whose touch only announces the club's earnings.
#pragma once

#include "props/base_prop.h"

class ShoppingLogo : public BaseProp {
public:
    ShoppingLogo() { propType = ThingSpace::PropType::Shop; }
    void Start() override;
};

class NightclubProp : public BaseProp {
public:
    void Start() override;

protected:
    void Pickup() override;

private:
    void HoldOnPickup();
};
