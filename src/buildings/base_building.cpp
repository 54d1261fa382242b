// The shared building steps: child lookups that never crash, the two coin patterns, the door
// bool and the lock countdown.
#include "buildings/base_building.h"

#include <cstdio>
#include <string>

#include "core/game_random.h"
#include "core/game_services.h"
#include "engine/anim/animator.h"
#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "panels/ui_manager.h"
#include "player/money.h"
#include "player/player_ctrl.h"

namespace {

// Holds the steps that concrete buildings combine in their own message handlers: finding children
// and points, paying coins, moving the door and running the lock. InitBorn ties several of them
// together: it closes the door, counts down on the sign and calls into the subclass through
// BeforeLock, LockSeconds and AfterLock. The lock count and the forcing flag are the shared state
// that StateName turns into a word. Child and Point log a failed lookup and return nullptr, which
// callers must check.
constexpr int kBatches = 3;
constexpr int kCoinsPerBatch = 5;
constexpr float kBatchPeriod = 0.3f;

// Keeps the count of running countdowns right however a countdown ends, also when its
// object is deactivated in the middle of one.
class LockGuard {
public:
    // Held as a local in the coroutine's frame, so the count also drops when the frame is
    // destroyed before the routine has run to its end. A count instead of a bool keeps the
    // building locked until the last of several overlapping countdowns is over.
    explicit LockGuard(int& count) : count_(count) { ++count_; }
    ~LockGuard() { --count_; }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    int& count_;
};

engine::GameObject* TakeCoin(const engine::World& world, engine::Vector3 at, CoinSource source) {
    engine::GameObject* coin = Money::FromPool(world, source);
    if (!coin) return nullptr;
    coin->SetActive(true);
    coin->transform().SetPosition(at);
    return coin;
}

}  // namespace

void BaseBuilding::Start() {
    auto* panels = GameService<UIManager>(world());
    engine::Transform* hud = panels ? panels->GetPanel(SceneType::GAME, PanelType::MAIN) : nullptr;
    if (hud) mainUI = &hud->gameObject();
}

std::string_view BaseBuilding::StateName() const {
    // Forcing wins over a running countdown.
    if (forcing) return "forcing";
    return activeLocks > 0 ? "locked" : "idle";
}

void BaseBuilding::CoinBurst(const engine::World& world, engine::Vector3 at, CoinSource source) {
    engine::GameObject* coin = TakeCoin(world, at, source);
    // Without a coin the method ends before any random number is drawn.
    if (!coin) return;
    // Separate statements fix the order of the draws. The range of b starts at 1, so the push
    // always points up: a = -5, b = 1, c = 2 gives the force (-50, 100, 20).
    const auto a = static_cast<float>(RandomOf(world).Range(-5, 5));
    const auto b = static_cast<float>(RandomOf(world).Range(1, 5));
    const auto c = static_cast<float>(RandomOf(world).Range(-5, 5));
    if (auto* body = coin->GetComponent<engine::Rigidbody>())
        body->AddForce({10 * a, 100 * b, 10 * c});
}

void BaseBuilding::CoinScatter(const engine::World& world, engine::Vector3 at, CoinSource source) {
    TakeCoin(world, at, source);
}

engine::Routine BaseBuilding::BurstBatches(const engine::World& world,
                                           engine::Ref<engine::GameObject> spot, bool holdPlayer,
                                           CoinSource source) {
    // The spot is tested again after each wait, so the burst stops early once that object is gone,
    // and a null spot pays nothing. The batches start at 0, 0.3 and 0.6 s.
    for (int batch = 0; batch < kBatches && spot; ++batch) {
        const engine::Vector3 at = spot->transform().Position();
        const GameManager* manager = GameService<GameManager>(world);
        for (int i = 0; i < kCoinsPerBatch; ++i) {
            // On the spot, at his own height: a robber put into the floor is pushed further
            // down by the coins that land on him, and can walk no more.
            if (holdPlayer && manager && manager->player) {
                engine::Transform& player = manager->player->transform();
                player.SetPosition({at.x, player.Position().y, at.z});
            }
            CoinBurst(world, at, source);
        }
        co_await engine::Wait(kBatchPeriod);
    }
}

engine::GameObject* BaseBuilding::Child(std::string_view path) const {
    if (engine::Transform* found = transform().Find(path)) return &found->gameObject();
    engine::Log::Error(TypeName() + " on " + gameObject().Name() + ": no child \"" +
                       std::string(path) + "\"");
    return nullptr;
}

void BaseBuilding::ShowChild(std::string_view path, bool show) const {
    if (engine::GameObject* child = Child(path)) child->SetActive(show);
}

void BaseBuilding::SetOpen(engine::GameObject& holder, bool open) {
    auto* animator = holder.GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Error(holder.Name() + ": no door animator");
        return;
    }
    // A DoorLeaf tied to this animator reads the bool in its LateUpdate and moves the leaf and
    // switches its collider, so nothing else has to be told.
    animator->SetBool("Open", open);
    if (open) animator->SetEnabled(true);
}

engine::GameObject* BaseBuilding::Point(std::size_t index) const {
    if (index < interactivityTrans.size() && interactivityTrans[index])
        return interactivityTrans[index].get();
    engine::Log::Error(TypeName() + " on " + gameObject().Name() + ": no interaction point " +
                       std::to_string(index));
    return nullptr;
}

void BaseBuilding::SetPlayerAnimateEvent(int value) const {
    const GameManager* manager = GameService<GameManager>(world());
    if (!manager || !manager->player) return;
    const auto* ctrl = manager->player->GetComponent<PlayerCtrl>();
    if (ctrl && ctrl->m_Animator) ctrl->m_Animator->SetInteger("AnimateEvent", value);
}

engine::Routine BaseBuilding::InitBorn() {
    const LockGuard guard(activeLocks);
    BeforeLock();
    SetOpen(gameObject(), false);
    const int total = LockSeconds();
    ShowChild("FengSuo", true);
    // With a total of 50 the sign shows 49 first and 0 last, a second each, so AfterLock runs
    // about 50 s after the start. A routine destroyed halfway never reaches it.
    for (int shown = total - 1; shown >= 0; --shown) {
        ShowLockTime(shown, total);
        co_await engine::Wait(1);
    }
    ShowChild("FengSuo", false);
    AfterLock();
}

void BaseBuilding::ShowLockTime(int shown, int total) {
    // Stored before the lookups, so LockSecondsLeft is right even when the sign's children are
    // missing. The total is at least 1 here, because InitBorn's loop does not run for 0; 49 of 50
    // fills the image to 0.98.
    lockShown = shown;
    if (engine::GameObject* fill = Child("FengSuo/Canvas/File")) {
        if (auto* image = fill->GetComponent<engine::Image>())
            image->SetFillAmount(static_cast<float>(shown) / static_cast<float>(total));
    }
    if (engine::GameObject* label = Child("FengSuo/Canvas/NewIslandCost")) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d S", shown % 60);
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
    }
}
