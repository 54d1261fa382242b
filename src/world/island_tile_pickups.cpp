// The tool pickups a tile shows by its number: each tool lies on one tile until it is owned;
// the bat, once owned, is shown in the player's hand instead.
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "game/game_manager.h"
#include "world/island_tile.h"

void IslandTile::ShowToolPickups() {
    const PlayerBag& bag = ReadStateOf(world()).Current().bag;
    switch (islandID) {
        case 1:
            if (bag.cudgel) {
                if (GameEvents* events = GameService<GameEvents>(world()))
                    events->showBatInHand.Broadcast();
            } else {
                Invoke("Iem", 0.5f);
            }
            break;
        case 3:
            if (!bag.crowbar) ActivateChild("Crowbar");
            break;
        case 4:
            if (!bag.boxingGlove) ActivateChild("BoxingGlove");
            break;
        case 6:
            if (!bag.pistol) ActivateChild("Hun");
            break;
        case 13:
            if (!bag.carKey) ActivateChild("CarKey");
            break;
        default:
            break;
    }
}

void IslandTile::ShowPickupsByNumber() {
    switch (islandID) {
        case 1:
            Invoke("Iem", 0.5f);
            break;
        case 3:
            ActivateChild("Crowbar");
            break;
        case 4:
            ActivateChild("BoxingGlove");
            break;
        case 5:
            ActivateChild("ShoppingLogo");
            break;
        default:
            break;
    }
}

void IslandTile::ShowBatPickup() {
    ActivateChild("EquireMentShow");
}

// A tile type without the pickup simply shows nothing.
void IslandTile::ActivateChild(std::string_view name) {
    if (engine::Transform* child = transform().Find(name)) child->gameObject().SetActive(true);
}
