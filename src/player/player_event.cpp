// The trigger handler's three entry points, which run the rows in their fixed order, the sign
// rows and the paying-coin stream.
#include "player/player_event.h"

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"
#include "game/holds.h"
#include "player/player_ctrl.h"
#include "player/sign_countdown.h"
#include "world/island_tile.h"

namespace {

// Shorter than the period between coins, so each coin lands before the next one leaves.
constexpr float kCoinFlight = 0.1f;
constexpr float kCoinPeriod = 0.2f;

// Looks one level up only: the sign has to be a direct child of its tile. Callers skip the tile's
// part when this is nullptr.
IslandTile* TileOf(const engine::GameObject& trigger) {
    const engine::Transform* parent = trigger.transform().Parent();
    return parent ? parent->gameObject().GetComponent<IslandTile>() : nullptr;
}

}  // namespace

void PlayerEvent::DeclareMessages(engine::MessageTable& t) {
    // Senders reach these methods by the quoted names, so a changed name here has to change with
    // its senders.
    t.Add("AttackAnim", &PlayerEvent::AttackAnim);
    t.Add("AttackEvent", &PlayerEvent::AttackEvent);
    t.Add("PlayerDirLook", &PlayerEvent::PlayerDirLook);
}

void PlayerEvent::Awake() {
    if (GameEvents* events = GameService<GameEvents>(world()))
        batShown_ = events->showBatInHand.Connect([this] {
            // The bat is looked up when the event fires, not when the player wakes, so handBat may
            // be filled in later.
            if (handBat) handBat->SetActive(true);
        });
}

// Every row is checked on its own, so a trigger that matches several is handled by each.
void PlayerEvent::OnTriggerEnter(engine::Collider& other) {
    // The held player cannot walk, so what he touches now came up around him (a trunk shut
    // again, a tile raised): he has not walked into it. Taking it would start a lock circle
    // under a panel, or at once after it, while the player means to walk on.
    if (GameHeld(world())) return;
    engine::GameObject& trigger = other.gameObject();
    if (trigger.CompareTag("SignArea")) EnterSign(trigger);
    if (trigger.CompareTag("Pop")) EnterCar(trigger);
    if (trigger.CompareTag("CarKu")) EnterGarage(trigger);
    if (trigger.CompareTag("RobHouse")) EnterRobHouse(trigger);
    if (trigger.CompareTag("PopHouse")) EnterPopHouse(trigger);
    if (trigger.CompareTag("PopStore")) EnterStore(trigger);
    if (trigger.CompareTag("PopYeZongHui")) EnterNightclub(trigger);
    // Called whatever the tag is, so EnterBoards has to pick out its own triggers.
    EnterBoards(trigger);
}

void PlayerEvent::OnTriggerStay(engine::Collider& other) {
    // While the game is held, standing in a trigger does nothing: no swing starts and neither the
    // tile nor the sign countdown hears of the stay.
    if (GameHeld(world())) return;
    engine::GameObject& trigger = other.gameObject();
    if (trigger.CompareTag("SignArea")) StaySign(trigger);
    if (trigger.CompareTag("Npc")) StayNpc(trigger);
    StayBoards(trigger);
    // The tag alone is not enough here, as OnTriggerEnter uses it for the nightclub's row; the
    // name singles out the money box. The message goes to its parent.
    if (trigger.CompareTag("PopYeZongHui") && trigger.Name() == "GetMoneyBox") {
        if (engine::Transform* parent = trigger.transform().Parent()) {
            parent->gameObject().SendMessage("GetMoneyStay");
        }
    }
}

// Unlike enter and stay, leaving is handled even while the game is held. Skipping it would leave
// moneyCost set and keep a person in peopleInReach after the touch has ended.
void PlayerEvent::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& trigger = other.gameObject();
    if (trigger.CompareTag("SignArea")) ExitSign(trigger);
    ExitRows(trigger);
    if (trigger.CompareTag("Npc")) LeaveNpc(trigger);
}

void PlayerEvent::EnterSign(engine::GameObject& sign) {
    if (IslandTile* tile = TileOf(sign)) tile->OnEnterSign(sign);
    // Until the first tile is bought, the first sign of a run says what signs are for.
    if (!signExplained_ && GameConfigOf(world()).gameMapEditor.mapPos.Count() <= 1) {
        // Set on the first sign only, so the explanation comes at most once per player object,
        // even if he leaves and returns before buying a tile.
        signExplained_ = true;
        if (GameEvents* events = GameService<GameEvents>(world()))
            events->downTips.Broadcast(GameConfigOf(world()).isChinese
                                           ? "站在这里，用金币买下新的岛屿"
                                           : "Stand here: your coins buy the next island");
    }
    // Must be set before the routine starts, because its first check ends it when the flag is
    // false.
    moneyCost = true;
    StartCoroutine(MoneyCostAction(&sign));
    if (auto* countdown = GetComponent<SignCountdown>()) countdown->Enter(sign);
}

// Passes each step of standing there on to the tile and the countdown; the coin stream needs no
// such call, as it runs on its own timer.
void PlayerEvent::StaySign(engine::GameObject& sign) {
    if (IslandTile* tile = TileOf(sign)) tile->OnEnterStay(sign);
    if (auto* countdown = GetComponent<SignCountdown>()) countdown->Stay(sign);
}

void PlayerEvent::ExitSign(engine::GameObject& sign) {
    if (IslandTile* tile = TileOf(sign)) tile->OnExitSign(sign);
    // The stream is not stopped here but ends itself at its next check, up to 0.2 s later.
    moneyCost = false;
    if (auto* countdown = GetComponent<SignCountdown>()) countdown->Leave(sign);
}

// Only the sight of paying: neither this routine nor ThrowCoinAt changes the coin count, which is
// just read to decide whether to go on. The sign is held by Ref because it may vanish during a
// wait.
engine::Routine PlayerEvent::MoneyCostAction(engine::Ref<engine::GameObject> target) {
    while (true) {
        const GameManager* manager = GameService<GameManager>(world());
        // Checked before every coin: leaving the sign, or the sign being hidden or destroyed, ends
        // the stream for good, and a new one takes another EnterSign.
        if (!moneyCost || !target || !target->ActiveInHierarchy() || !manager) co_return;
        // Reached both on arriving without coins and when they run out during the stream, so the
        // tip shows in either case, once per stream.
        if (manager->State().Coins() <= 0) {
            if (GameEvents* events = GameService<GameEvents>(world()))
                events->downTips.Broadcast(GameConfigOf(world()).isChinese ? "金币不足"
                                                                           : "Not enough coins");
            co_return;
        }
        // Thrown before the wait, so the first coin leaves without the 0.2 s delay.
        ThrowCoinAt(*target);
        co_await engine::Wait(kCoinPeriod);
    }
}

// Takes a pooled coin, starts it one unit above the player's position and sends it to the sign's
// "Canvas" child, or to the sign itself when there is none. Without a pool no coin is shown and
// the stream simply runs on.
void PlayerEvent::ThrowCoinAt(const engine::GameObject& sign) {
    auto* pool = GameService<SceneItemManager>(world());
    if (!pool) return;
    engine::GameObject* coin = pool->GetPoolSceneItem(SceneItemManager::GOType::MoneyDraw);
    coin->SetActive(true);
    coin->transform().SetPosition(transform().Position() + engine::Vector3{0, 1, 0});
    const engine::Transform* canvas = sign.transform().Find("Canvas");
    const engine::Vector3 to = (canvas ? *canvas : sign.transform()).Position();
    // The callback runs after the flight, when the coin or the pool may be gone; both are held by
    // Ref and checked before the coin is returned.
    engine::Ref<engine::GameObject> flying = coin;
    engine::Ref<SceneItemManager> home = pool;
    engine::Tweens::Move(coin->transform(), to, kCoinFlight).OnComplete([flying, home] {
        if (flying && home) home->AddPool(flying.get());
    });
}

engine::GameObject* PlayerEvent::ArrowCanvas() const {
    engine::Transform* canvas = transform().Find("Canvas");
    return canvas ? &canvas->gameObject() : nullptr;
}

// A player without a PlayerCtrl counts as not driving.
bool PlayerEvent::Driving() const {
    const PlayerCtrl* ctrl = Ctrl();
    return ctrl && ctrl->Driving();
}

// May be nullptr, so callers check it before use.
PlayerCtrl* PlayerEvent::Ctrl() const {
    return GetComponent<PlayerCtrl>();
}
