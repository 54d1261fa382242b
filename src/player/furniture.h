// A piece of furniture inside a house: shown by a break-in, it flies to the player who comes
// near and is counted in the bag; shown again later, it stands where it first stood.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Furniture : public engine::Component {
public:
    engine::Vector3 oldPos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    engine::Routine CoinMove();

private:
    bool Collect();
};
