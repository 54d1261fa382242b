// The controller on every island tile root: it registers the tile on the grid, numbers it,
// keeps the map bounds, shows the tool pickups that belong to the tile, starts the expansion
// plan, takes the player's coins at its signs and makes the bought neighbour, and keeps about
// four people around the player while the player is on the tile.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class IslandTile : public engine::Component {
public:
    // The tile's number: its sibling index under the map root (the starting tile is 1).
    std::int32_t islandID = 0;
    // Index of the tile's template in tileTemplates; 8 for the garage tile.
    std::int32_t islandType = 0;
    // The children "Left", "Right", "Up", "Down"; bound by name at creation when unset.
    engine::Ref<engine::GameObject> leftSign, rightSign, upSign, downSign;
    // Spawn points of the people.
    std::vector<engine::Ref<engine::GameObject>> personSpawnPoints;
    // The people taken from the pool and not yet handed back.
    std::vector<engine::Ref<engine::GameObject>> spawnedPeople;
    // Unpaid remainder of the sign being paid, and its price when the player stepped onto it.
    std::int32_t signRemainder = 1;
    std::int32_t signPrice = 1;
    // Restored from the layout record; such a tile does not start the expansion plan.
    bool restoredFromLayout = false;
    // Coins per payment step: grows after every step, capped by the remainder and the coins.
    std::int32_t paymentStep = 2;
    // The player is on the tile; the people top-up runs while it is set.
    bool keepingPeople = false;

    static void DeclareMessages(engine::MessageTable& t);

    void Awake() override;
    void Start() override;
    void InitIsland();
    void ShowBatPickup();
    // Shows the sign at the price, if it still exists.
    void ShowSign(const engine::Ref<engine::GameObject>& trans, int money);
    void SetSignPrice(engine::GameObject& trans, int moneyCost);
    void OnEnterSign(engine::GameObject& sign);
    // One payment step while the player stays at the sign.
    void OnEnterStay(engine::GameObject& sign);
    void OnExitSign(engine::GameObject& sign);
    // Makes the neighbouring tile on the sign's side.
    void PlaceNeighbour(engine::GameObject& sign);
    // Removes the signs that face tiles already placed, and asks those tiles to do the same.
    void JudgeAreaAround();
    void Judge(engine::Vector3 pos, const engine::Ref<engine::GameObject>& trans);
    engine::Routine JudgeAreaAroundLater(engine::Ref<engine::GameObject> tile);
    // Shows the pickups by tile number, whatever the player owns.
    void ShowPickupsByNumber();
    engine::Routine KeepPeopleAround();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const engine::Ref<engine::GameObject>& SignOf(SignTypeSpace::SignType side) const;
    // The side of one of this tile's signs; nullopt for any other object.
    std::optional<SignTypeSpace::SignType> SideOf(const engine::GameObject& sign) const;

private:
    void ShowToolPickups();
    void WidenBounds();
    void ActivateChild(std::string_view name);
    bool SellsPlacedCell(const engine::GameObject& sign) const;
    void TakePeople(int count);
    void ReturnPeople();

    // The price text read on entering parsed as a price; without one, staying pays nothing.
    bool signPriced_ = false;
};
