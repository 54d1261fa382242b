// Asking the advert host for a rewarded video on behalf of a panel's offer.
#include "ui/rewarded_offer.h"

#include <utility>

#include "game/android_ads_bridge.h"
#include "game/game_manager.h"

bool AskForRewardedVideo(HudAction reward) {
    GameManager* manager = GameManager::ExistingInstance();
    if (!manager || manager->HasPendingReward()) return false;
    manager->AwaitRewardedVideo(std::move(reward));
    AndroidAdsBridge::Instance()->ShowRewardedVideo(kRewardedOfferVideo);
    return true;
}
