// The tool pickups a tile shows by its number: each tool lies on one tile until it is owned;
// the bat, once owned, is shown in the player's hand instead.
#include "core/manger_vars.h"
#include "game/game_manager.h"
#include "player/player_event.h"
#include "world/is_land_ctrl.h"

namespace {

void ShowBatInHand() {
    GameManager* manager = GameManager::Instance();
    engine::GameObject* player = manager->player.get();
    PlayerEvent* events = player ? player->GetComponent<PlayerEvent>() : nullptr;
    if (events && events->handsEquirement) events->handsEquirement->SetActive(true);
}

}  // namespace

void IsLandCtrl::ShowToolPickups() {
    const PlayerBag& bag = MangerVars::GetMangerVars().playerBag;
    switch (islandID) {
        case 1:
            if (bag.cudgel) {
                ShowBatInHand();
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
            if (!bag.hun) ActivateChild("Hun");
            break;
        case 13:
            if (!bag.carKey) ActivateChild("CarKey");
            break;
        default:
            break;
    }
}

void IsLandCtrl::EventIsLand() {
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

void IsLandCtrl::Iem() {
    ActivateChild("EquireMentShow");
}

// A tile type without the pickup simply shows nothing.
void IsLandCtrl::ActivateChild(std::string_view name) {
    if (engine::Transform* child = transform().Find(name)) child->gameObject().SetActive(true);
}
