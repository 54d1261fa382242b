// The player's trigger handler, the hub of play: every trigger the player touches is recognised
// by its tag and name and handled row by row (enter, stay once per physics step, leave). This
// file also holds the paying-coin stream that flies to a sign while the player pays for it;
// jia_ju_sell.cpp the selling of furniture at the store.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class PlayerEvent : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerDirLook;
    engine::Ref<engine::GameObject> playerDirLookTarget;
    engine::Ref<engine::GameObject> yinDao;
    engine::Ref<engine::GameObject> handsEquirement;
    std::vector<engine::Ref<engine::GameObject>> enemptys;
    bool aTime = false;
    bool moneyCost = false;
    bool jiaJuSelf = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Coins fly from the player to the sign every 0.2 s while the player stands there with coins.
    engine::Routine MoneyCostAction(engine::Ref<engine::GameObject> collison);
    // Sells one carried piece of furniture every 0.3 s while the player stands in the store's
    // selling area; each flies into `collison` and pays on arrival. One sale runs at a time.
    engine::Routine JiaJuCostAction(engine::Ref<engine::GameObject> collison);

private:
    void EnterSign(engine::GameObject& sign);
    void StaySign(engine::GameObject& sign);
    void ExitSign(engine::GameObject& sign);
    void ThrowCoinAt(const engine::GameObject& sign);
    // False when no furniture template can be shown.
    bool SellPiece(engine::Vector3 dropPoint);

    bool selling = false;
};
