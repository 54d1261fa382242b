// The house with furniture: break-in, payment, and the piece cycle on leaving.
#include "buildings/house.h"

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"

namespace {

// Runs one robbery as a cycle. PlayerArrive offers BreakIn as the action of the prop click;
// BreakIn opens the door, pays and shows the current piece; PlayerExitDoor then starts the base's
// lock, whose hooks pick the next piece and finally bring the entry trigger back.
constexpr int kCoins = 15;
constexpr float kPaymentEnd = 0.3f;

}  // namespace

void House::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("PlayerArrive", &House::PlayerArrive);
    t.Add("PlayerExcitDoor", &House::PlayerExitDoor);
}

void House::PlayerArrive(engine::Ref<engine::GameObject> col) {
    AudioManager::Effect(world(), AudioManager::SoundType::PryHouse);
    entry = std::move(col);
    forcing = true;
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->clickProp.Broadcast(hud::SafeAction(this, &House::BreakIn));
}

void House::PlayerExitDoor() {
    // Leaving without having broken in must not start a lock.
    if (!isEnter) return;
    isEnter = false;
    StartCoroutine(InitBorn());
}

void House::BreakIn() {
    forcing = false;
    SetOpen(gameObject(), true);
    StartCoroutine(MoneyCostAction());
    // The trigger stays hidden from here until AfterLock shows it again through go.
    go = entry;
    if (go) go->SetActive(false);
    isEnter = true;
    SetPlayerAnimateEvent(0);
    if (engine::GameObject* piece = Piece(pieceIndex)) piece->SetActive(true);
}

engine::Routine House::MoneyCostAction() {
    if (const engine::GameObject* point = Point(1)) {
        const engine::Transform& at = point->transform();
        // All coins drop in one go, one unit above the point and up to one unit away along each
        // axis; only the end of the routine waits.
        for (int i = 0; i < kCoins; ++i) {
            // Drawn one after the other: the operands of a sum are evaluated in no fixed order,
            // and every build must draw the same numbers in the same order.
            const float forward = RandomOf(world()).Range(-1.0f, 1.0f);
            const float right = RandomOf(world()).Range(-1.0f, 1.0f);
            CoinScatter(
                world(),
                at.Position() + engine::Vector3::Up() + at.Forward() * forward + at.Right() * right,
                CoinSource::FurnitureHouses);
        }
    }
    co_await engine::Wait(kPaymentEnd);
}

std::string_view House::StateName() const {
    const std::string_view state = BaseBuilding::StateName();
    // The base's "forcing" and "locked" win over "open".
    return state == "idle" && isEnter ? "open" : state;
}

void House::BeforeLock() {
    // The old piece is hidden before the index moves on, or it would stay visible. With 4 pieces,
    // index 3 wraps to (3 + 1) % 4 = 0.
    if (engine::GameObject* piece = Piece(pieceIndex)) piece->SetActive(false);
    const engine::GameObject* wall = Child("Wall");
    const int count = wall ? wall->transform().ChildCount() : 0;
    pieceIndex = count > 0 ? (pieceIndex + 1) % count : 0;
}

void House::AfterLock() {
    if (go) go->SetActive(true);
}

engine::GameObject* House::Piece(std::int32_t index) const {
    const engine::GameObject* wall = Child("Wall");
    if (!wall) return nullptr;
    if (engine::Transform* piece = wall->transform().GetChild(index)) return &piece->gameObject();
    engine::Log::Error("House on " + gameObject().Name() + ": \"Wall\" has no piece " +
                       std::to_string(index));
    return nullptr;
}
