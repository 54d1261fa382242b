// The player's trigger handler, the hub of play: every trigger the player touches is recognised
// by its tag and name and handled row by row (enter, stay once per physics step, leave). It also
// runs the player's timed routines: the paying-coin stream at a sign, the attack swing and its
// hit, and the guide arrow that leads to a target and hands over to the guide marker;
// furniture_sell.cpp sells furniture at the store.
#pragma once

#include <vector>

#include "core/signal.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/holds.h"

class PlayerCtrl;

class PlayerEvent : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerDirLook;
    engine::Ref<engine::GameObject> playerDirLookTarget;
    engine::Ref<engine::GameObject> guideMarker;
    engine::Ref<engine::GameObject> handBat;
    std::vector<engine::Ref<engine::GameObject>> peopleInReach;
    bool aTime = false;
    bool moneyCost = false;
    bool sellingFurniture = false;

    static void DeclareMessages(engine::MessageTable& t);

    // Listens for the tiles' showBatInHand.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Coins fly from the player to the sign every 0.2 s while the player stands there with coins.
    engine::Routine MoneyCostAction(engine::Ref<engine::GameObject> target);
    // Sells one carried piece of furniture every 0.3 s while the player stands in the store's
    // selling area; each flies into `collison` and pays on arrival. One sale runs at a time.
    engine::Routine FurnitureSellAction(engine::Ref<engine::GameObject> target);
    // One swing: at most one starts every 0.3 s, however often it is asked for.
    engine::Routine AttackSwing();
    void AttackAnim();
    // The moment the swing lands: everyone in reach takes the hit.
    void AttackEvent();
    void PlayerDirLook();
    // Turns the arrow towards its target until the player is within 5 units of it.
    engine::Routine PlayerDirLookIE();

    // The arrow's holder, the child "Canvas"; nullptr when the player has none.
    engine::GameObject* ArrowCanvas() const;

    // The trigger of the latest interaction (kept after it ends); empty before the first.
    engine::GameObject* InteractionPoint() const { return interactionPoint_.get(); }
    // The game holds still until the interaction ends.
    void HoldForInteraction();
    // The interaction the player is in (a lock forced, a house robbed) ends, and with it its
    // hold of the game; harmless when none runs.
    void EndInteraction();
    // Ends the interaction of the player of the game in `world`, when there is a player.
    static void EndRunningInteraction(const engine::World& world);

private:
    void EnterSign(engine::GameObject& sign);
    void StaySign(engine::GameObject& sign);
    void ExitSign(engine::GameObject& sign);
    void ThrowCoinAt(const engine::GameObject& sign);

    void EnterCar(engine::GameObject& trigger);
    void EnterGarage(engine::GameObject& trigger);
    void EnterRobHouse(engine::GameObject& trigger);
    void EnterPopHouse(engine::GameObject& trigger);
    void EnterStore(engine::GameObject& trigger);
    void StartSelling(const engine::GameObject& area);
    void EnterNightclub(engine::GameObject& trigger);
    void EnterBoards(engine::GameObject& trigger);
    // A board entered below its level opens once the level is reached on it.
    void StayBoards(engine::GameObject& trigger);
    void ExitRows(engine::GameObject& trigger);

    void StayNpc(engine::GameObject& person);
    void LeaveNpc(const engine::GameObject& person);

    // The interaction begins: the game pauses with the trigger as the interaction point.
    void BeginInteraction(engine::GameObject& trigger, int animateEvent);
    // Stands on the trigger and turns to face the car behind it, heading only.
    void SnapAndFace(const engine::GameObject& trigger);
    void SetAnimateEvent(int value);
    PlayerCtrl* Ctrl() const;
    // Whether the player drives a car.
    bool Driving() const;

    // Whether this run has said what the yellow signs do.
    bool signExplained_ = false;
    // The board the player stands on below its level, this visit.
    engine::Ref<engine::GameObject> boardBelowLevel_;
    // False when no furniture template can be shown.
    bool SellPiece(engine::Vector3 dropPoint);

    bool selling = false;
    HoldId interactionHold_ = 0;
    engine::Ref<engine::GameObject> interactionPoint_;
    Connection batShown_;
};
