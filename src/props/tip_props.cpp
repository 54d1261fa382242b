// The shop logo's and the nightclub pickup's showings.
#include "props/tip_props.h"

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"

namespace {

constexpr float kFlight = 2;
constexpr PropText kShopTip{"Sell your furniture here!", "你可以赠送他人物资来获得报酬"};
constexpr PropText kClubTip{"Look what I found!", "看看我发现了什么"};
constexpr PropText kClubLine{"The nightclub earns coins for you", "这里的居民会一直为你提供补给"};

}  // namespace

void ShoppingLogo::Start() {
    BaseProp::Start();
    // "Inter" is a delayed call, so it still hands the camera back after the logo is hidden.
    FlyCamera(kFlight, [this] {
        TipThenInter(kShopTip);
        gameObject().SetActive(false);
    });
}

void NightclubProp::Start() {
    BaseProp::Start();
    FlyCamera(kFlight, [this] {
        if (GameEvents* events = GameService<GameEvents>(world()))
            events->downTips.Broadcast(kClubTip.Now(world()));
        HoldOnPickup();
    });
}

// A second flight, to where the first ended, keeps the camera on the club while the tip is
// read; the spinning pickup has turned its camera point away by then.
void NightclubProp::HoldOnPickup() {
    HoldCamera(kFlight, [this] { Inter(); });
}

void NightclubProp::Pickup() {
    const Icon icon{GameConfigOf(world()).publicResSprite.nullSprite};
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->propTips.Broadcast(kUnlockTitle.Now(world()), icon, kClubLine.Now(world()));
    gameObject().SetActive(false);
    MarkTaken();
}
