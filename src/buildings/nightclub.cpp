// The nightclub's earning streams, the collection and the upgrades.
#include "buildings/nightclub.h"

#include <algorithm>
#include <string>

#include "buildings/nightclub_levels.h"
#include "buildings/nightclub_panel.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "core/hud_events.h"
#include "core/scene_item_manager.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "world/island_tile.h"

namespace {

// Fills a store of coins in timed steps and empties it one flying coin at a time. StartNightclub
// launches AddMoney, which adds to moneyAdd while it is below Capacity(). GetMoneyStay paces
// SendCoin, whose tween ends in SettleCoin, where the amount moves from the store to the game
// state's coins. The upgrade panel gets the two levels together with the actions that raise and
// save them. An amount is fixed in pendingAmount at launch and leaves the store on arrival, so the
// store keeps growing in between.
constexpr float kCollectPeriod = 0.2f;
constexpr float kCoinFlight = 0.1f;

}  // namespace

void Nightclub::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("YeZongHuiStart", &Nightclub::StartNightclub);
    t.Add("YeZongHuiUpload", &Nightclub::ShowUpgradePanel);
    t.Add("GetMoneyStay", &Nightclub::GetMoneyStay);
}

void Nightclub::Start() {
    BaseBuilding::Start();
    // Without a saved entry, or with the store closed, both levels keep their default of 1.
    if (const auto levels = LoadNightclubLevels(world(), IslandID())) {
        getMoneyLv = levels->capacityLevel;
        getSpeedLv = levels->speedLevel;
    }
    engine::Transform* panel = mainUI ? mainUI->transform().Find("YeZongHuiPanel") : nullptr;
    if (panel) clubPanel = panel->gameObject().GetComponent<NightclubPanel>();
}

// The number is the tile's place among its siblings, so reordering the tiles hands the saved
// levels to other nightclubs.
std::int32_t Nightclub::IslandID() const {
    const auto* tile = gameObject().GetComponentInParent<IslandTile>();
    return tile ? tile->transform().SiblingIndex() : 0;
}

void Nightclub::StartNightclub() {
    StartCoroutine(AddMoney());
}

engine::Routine Nightclub::AddMoney() {
    ++streams;
    while (true) {
        // A full store doesn't end the loop: the stream goes on waiting and fills again once coins
        // have been collected.
        if (moneyAdd < Capacity()) {
            moneyAdd += getMoneyLv;
            ShowStore();
        }
        // Worked out anew each round, so a raised speed counts from the next step: 0.9 s at level
        // 1, 0.1 s at level 9. At level 10 it reaches zero and the stream yields for one frame
        // instead; without any yield the loop would never hand control back.
        const float step = 1 - 0.1f * static_cast<float>(getSpeedLv);
        if (step > 0)
            co_await engine::Wait(step);
        else
            co_await engine::NextFrame();
    }
}

void Nightclub::ShowStore() const {
    engine::GameObject* label = Child("Canvas/Image/Text");
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(moneyAdd) + "/" + std::to_string(Capacity()));
}

void Nightclub::ShowUpgradePanel() {
    if (!clubPanel) {
        engine::Log::Error("Nightclub on " + gameObject().Name() + ": no upgrade panel");
        return;
    }
    clubPanel->ShowLevels(getMoneyLv, getSpeedLv, playerPosTrans,
                          hud::SafeAction(this, &Nightclub::RaiseCapacity),
                          hud::SafeAction(this, &Nightclub::RaiseSpeed));
}

void Nightclub::GetMoneyStay() {
    // The timer advances with these messages alone and keeps its value between visits. The coin
    // leaves on the first call after it has passed 0.2 s; a flight longer than that would let a
    // second coin overwrite pendingAmount.
    if (getMoneyTime <= kCollectPeriod) {
        getMoneyTime += world().clock().StepDelta();
        return;
    }
    SendCoin();
    getMoneyTime = 0;
}

void Nightclub::SendCoin() {
    const GameManager* manager = GameService<GameManager>(world());
    if (!manager || !manager->player) return;
    auto* pool = GameService<SceneItemManager>(world());
    if (!pool) return;
    // Cut to what is in the store: with 12 left, a draw of 20 sends 12, so settling can't take it
    // below zero.
    const int amount = std::min(RandomOf(world()).Range(9, 30), moneyAdd);
    engine::GameObject* coin = pool->GetPoolSceneItem(SceneItemManager::GOType::MoneyDraw);
    coin->SetActive(true);
    coin->transform().SetPosition(transform().Position() + engine::Vector3::Up());
    pendingAmount = amount;
    const HudAction settle = hud::SafeAction(this, &Nightclub::SettleCoin);
    // A tween whose coin is gone is killed without completing, so the coin lives here.
    engine::Tweens::Move(coin->transform(), manager->player->transform().Position(), kCoinFlight)
        .OnComplete([coin, home = engine::Ref<SceneItemManager>(pool), settle] {
            if (home) home->AddPool(coin);
            settle();
        });
}

void Nightclub::SettleCoin() {
    if (GameState* state = GameStateOf(world()))
        state->ChangeCoins(pendingAmount, CoinSource::Nightclubs);
    // Subtracts the launched amount instead of setting a total, because AddMoney may have added
    // coins during the flight.
    moneyAdd -= pendingAmount;
}

void Nightclub::RaiseCapacity() {
    // This level sets both the capacity and the coins per step: from 2 to 3, the store grows from
    // 200 to 300 and each step from 2 to 3.
    getMoneyLv = std::min(getMoneyLv + 1, kMaxLevel);
    SaveLevels();
}

void Nightclub::RaiseSpeed() {
    getSpeedLv = std::min(getSpeedLv + 1, kMaxLevel);
    SaveLevels();
}

void Nightclub::SaveLevels() const {
    SaveNightclubLevels(world(), IslandID(), {getMoneyLv, getSpeedLv});
}
