// Asking the advert host for a rewarded video on behalf of a panel's offer.
#include "ui/rewarded_offer.h"

#include <utility>

#include "core/game_services.h"
#include "game/android_ads_bridge.h"
#include "game/game_manager.h"

bool AskForRewardedVideo(const engine::World& world, HudAction reward) {
    GameManager* manager = GameService<GameManager>(world);
    auto* ads = GameService<AndroidAdsBridge>(world);
    if (!manager || !ads || manager->HasPendingReward()) return false;
    manager->AwaitRewardedVideo(std::move(reward));
    ads->ShowRewardedVideo(kRewardedOfferVideo);
    return true;
}
