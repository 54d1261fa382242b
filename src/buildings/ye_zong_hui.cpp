// The nightclub's earning streams, the collection and the upgrades.
#include "buildings/ye_zong_hui.h"

#include <algorithm>
#include <string>

#include "buildings/ye_zong_hui_levels.h"
#include "buildings/ye_zong_hui_panel.h"
#include "core/hud_events.h"
#include "core/scene_item_manager.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "world/is_land_ctrl.h"

namespace {

// A store of coins, moneyAdd, is filled by the endless AddMoney routine and emptied by
// GetMoneyStay, which sends one coin at a time to the player and settles it on landing. Start
// loads the two levels that set the store's size, gain and pace. The upgrade panel receives them
// together with the actions that raise and save them.
constexpr float kCollectPeriod = 0.2f;
constexpr float kCoinFlight = 0.1f;

}  // namespace

void YeZongHui::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("YeZongHuiStart", &YeZongHui::YeZongHuiStart);
    t.Add("YeZongHuiUpload", &YeZongHui::YeZongHuiUpload);
    t.Add("GetMoneyStay", &YeZongHui::GetMoneyStay);
}

void YeZongHui::Start() {
    BaseBuilding::Start();
    // With nothing saved for this tile, both levels keep their initial 1.
    if (const auto levels = LoadYeZongHuiLevels(IslandID())) {
        getMoneyLv = levels->capacityLevel;
        getSpeedLv = levels->speedLevel;
    }
    engine::Transform* panel = mainUI ? mainUI->transform().Find("YeZongHuiPanel") : nullptr;
    if (panel) huiPanel = panel->gameObject().GetComponent<YeZongHuiPanel>();
}

std::int32_t YeZongHui::IslandID() const {
    // The tile's place among its siblings is the key of the saved levels, so reordering the tiles
    // would hand them to another nightclub.
    const auto* tile = gameObject().GetComponentInParent<IsLandCtrl>();
    return tile ? tile->transform().SiblingIndex() : 0;
}

void YeZongHui::YeZongHuiStart() {
    StartCoroutine(AddMoney());
}

engine::Routine YeZongHui::AddMoney() {
    // Each start message adds a stream, and the routine has no exit, so StateName stays "open"
    // from the first one on.
    ++streams;
    while (true) {
        // A full store skips the gain but keeps the loop running, so filling resumes by itself
        // after a collection.
        if (moneyAdd < Capacity()) {
            moneyAdd += getMoneyLv;
            ShowStore();
        }
        // Speed level 1 waits 0.9 s and level 9 waits 0.1 s; level 10 leaves no wait, so the gain
        // comes every frame. The level is read on each pass, so an upgrade counts from the next
        // step.
        const float step = 1 - 0.1f * static_cast<float>(getSpeedLv);
        if (step > 0)
            co_await engine::Wait(step);
        else
            co_await engine::NextFrame();
    }
}

void YeZongHui::ShowStore() const {
    engine::GameObject* label = Child("Canvas/Image/Text");
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(moneyAdd) + "/" + std::to_string(Capacity()));
}

void YeZongHui::YeZongHuiUpload() {
    if (!huiPanel) {
        engine::Log::Error("YeZongHui on " + gameObject().Name() + ": no upgrade panel");
        return;
    }
    // The panel gets copies of the levels and counts its own rows up after a purchase, while these
    // actions raise and save the fields here.
    huiPanel->SetInfoMationYeZongHUI(getMoneyLv, getSpeedLv, playerPosTrans,
                                     hud::SafeAction(this, &YeZongHui::RaiseCapacity),
                                     hud::SafeAction(this, &YeZongHui::RaiseSpeed));
}

void YeZongHui::GetMoneyStay() {
    // A coin leaves on the call after the sum has passed 0.2 s, which is longer than its flight.
    if (getMoneyTime <= kCollectPeriod) {
        getMoneyTime += engine::Time::deltaTime();
        return;
    }
    SendCoin();
    getMoneyTime = 0;
}

void YeZongHui::SendCoin() {
    const GameManager* manager = GameManager::ExistingInstance();
    if (!manager || !manager->player) return;
    // Capped by the store, so the later subtraction cannot take more than is there: with 5 left,
    // the draw is 5.
    const int amount = std::min(engine::Random::Range(9, 30), moneyAdd);
    engine::GameObject* coin =
        SceneItemManager::Instance()->GetPoolSceneItem(SceneItemManager::GOType::MoneyDraw);
    coin->SetActive(true);
    coin->transform().SetPosition(transform().Position() + engine::Vector3::Up());
    // SettleCoin takes no argument, so the amount travels in this field until the coin lands.
    pendingAmount = amount;
    const HudAction settle = hud::SafeAction(this, &YeZongHui::SettleCoin);
    // A tween whose coin is gone is killed without completing, so the coin lives here.
    engine::Tweens::Move(coin->transform(), manager->player->transform().Position(), kCoinFlight)
        .OnComplete([coin, settle] {
            SceneItemManager::Instance()->AddPool(coin);
            settle();
        });
}

void YeZongHui::SettleCoin() {
    if (GameManager* manager = GameManager::ExistingInstance())
        manager->EarnCoins(pendingAmount, CoinSource::Nightclubs);
    // Subtracted on landing rather than set at launch, because AddMoney may have added to the
    // store during the flight.
    moneyAdd -= pendingAmount;
}

void YeZongHui::RaiseCapacity() {
    getMoneyLv = std::min(getMoneyLv + 1, kMaxLevel);
    SaveLevels();
}

void YeZongHui::RaiseSpeed() {
    getSpeedLv = std::min(getSpeedLv + 1, kMaxLevel);
    SaveLevels();
}

// Both levels are written together, since a tile's entry holds the pair.
void YeZongHui::SaveLevels() const {
    SaveYeZongHuiLevels(IslandID(), {getMoneyLv, getSpeedLv});
}
