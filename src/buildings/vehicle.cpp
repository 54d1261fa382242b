// The car: trunk payment and re-arming, taking the car, parking it again.
#include "buildings/vehicle.h"

#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"

namespace {

// Offers two interactions with a parked car, forcing its trunk and driving it away. PlayerArrive
// and PlayerDrive mark the car as being forced and broadcast an action; OpenTrunk then pays coins
// and starts a timed re-arm, while Drive hands the body over to the player. InitCar ends a drive:
// it hides the body, waits, and puts it back where Start found it. During that wait carInit is
// false, which keeps the trunk's re-arm off the hidden car and makes the state "locked".
constexpr int kTrunkCoins = 15;
constexpr float kMissionDelay = 0.3f;
constexpr float kRearmSeconds = 10;
constexpr float kReparkSeconds = 10;
constexpr int kTrunkMission = 2;

}  // namespace

void Vehicle::DeclareMessages(engine::MessageTable& t) {
    BaseBuilding::DeclareMessages(t);
    t.Add("PlayerArrive", &Vehicle::PlayerArrive);
    t.Add("PlayerDrive", &Vehicle::PlayerDrive);
}

void Vehicle::Start() {
    BaseBuilding::Start();
    if (const engine::GameObject* body = Body()) {
        // Taken before anyone can drive the car; InitCar brings the body back to this position and
        // rotation.
        carDefaultPos = body->transform().Position();
        carDefaultAngle = body->transform().EulerAngles();
    }
}

bool Vehicle::PlayerDriving() const {
    const PlayerCtrl* driver = PlayerCtrl::OfRunningPlayer(world());
    return driver && driver->Driving();
}

void Vehicle::PlayerArrive(engine::Ref<engine::GameObject> col) {
    if (PlayerDriving()) return;
    AudioManager::Effect(world(), AudioManager::SoundType::PryTrunk);
    // Remembered because OpenTrunk gets no argument: it hides this object and hands it to InitBorn
    // to be shown again.
    trunk = std::move(col);
    forcing = true;
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->clickProp.Broadcast(hud::SafeAction(this, &Vehicle::OpenTrunk));
}

void Vehicle::PlayerDrive(const engine::Ref<engine::GameObject>&) {
    if (PlayerDriving()) return;
    AudioManager::Effect(world(), AudioManager::SoundType::PryCarDoor);
    forcing = true;
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->clickProp.Broadcast(hud::SafeAction(this, &Vehicle::Drive));
}

void Vehicle::OpenTrunk() {
    forcing = false;
    StartCoroutine(MoneyCostAction());
    if (trunk) trunk->SetActive(false);
    if (engine::GameObject* carBody = Child("Car/che")) {
        SetOpen(*carBody, true);
        SetBodySpeed(0);
    }
    // The coroutine holds its own reference, so a later PlayerArrive that replaces the member
    // doesn't change which object comes back.
    StartCoroutine(InitBorn(trunk));
    SetPlayerAnimateEvent(0);
}

void Vehicle::Drive() {
    forcing = false;
    // Asked again because time passes between the offer and the click, and the player may be
    // driving by then.
    if (PlayerDriving()) return;
    // InitCar shows the same three children again; one hidden here and not listed there would stay
    // hidden.
    ShowChild("CarBehindBox", false);
    ShowChild("CarDrive", false);
    // A driven car is no parked car for people to walk around.
    ShowChild("CarFootprint", false);
    if (engine::GameObject* carBody = Child("Car/che")) {
        if (auto* animator = carBody->GetComponent<engine::Animator>()) animator->SetEnabled(true);
        SetBodySpeed(1);
    }
    GameManager* manager = GameService<GameManager>(world());
    if (!manager) return;
    PlayerCtrl* driver = PlayerCtrl::OfRunningPlayer(world());
    if (engine::GameObject* body = Body(); driver && body) driver->StartDriving(*body);
    // Read back from the player instead of assumed, so the state says "driven" only if the drive
    // really began.
    driven = driver && driver->Driving();
    SetPlayerAnimateEvent(0);
    if (!manager->player) return;
    // The guide arrow points the way to the garage's exit.
    if (auto* events = manager->player->GetComponent<PlayerEvent>())
        events->playerDirLookTarget = engine::GameObject::Find("CarExcitrBox");
    if (engine::Transform* canvas = manager->player->transform().Find("Canvas"))
        canvas->gameObject().SetActive(true);
    manager->player->SendMessage("PlayerDirLook");
}

// All 15 coins are scattered before the first wait, and the mission counts one opened trunk 0.3 s
// later. Offsets follow the building's own axes: up 1, forward -2 and right 0.5 put a coin one
// unit above, two behind and half a unit to the right.
engine::Routine Vehicle::MoneyCostAction() {
    const engine::Transform& at = transform();
    for (int i = 0; i < kTrunkCoins; ++i) {
        // One draw after the other, as the house's coins: a sum's operands have no fixed order.
        const float up = RandomOf(world()).Range(0.5f, 2.0f);
        const float forward = RandomOf(world()).Range(-2.0f, 2.0f);
        const float right = RandomOf(world()).Range(-2.0f, 2.0f);
        CoinScatter(world(),
                    at.Position() + engine::Vector3::Up() * up + at.Forward() * forward +
                        at.Right() * right,
                    CoinSource::Trunks);
    }
    co_await engine::Wait(kMissionDelay);
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->missionProgress.Broadcast(kTrunkMission, 1);
}

engine::Routine Vehicle::InitBorn(engine::Ref<engine::GameObject> col) {
    co_await engine::Wait(kRearmSeconds);
    // While InitCar keeps the car hidden, the re-arm is skipped; InitCar shows CarBehindBox itself
    // when it parks the car.
    if (!carInit) co_return;
    if (col) col->SetActive(true);
    if (engine::GameObject* carBody = Child("Car/che")) SetOpen(*carBody, false);
}

engine::Routine Vehicle::InitCar() {
    driven = false;
    engine::GameObject* body = Body();
    if (!body) co_return;
    // The reference is carried across the wait and tested afterwards, since the body may be
    // destroyed within those 10 s and a plain pointer couldn't tell.
    const engine::Ref<engine::GameObject> car = body;
    body->SetActive(false);
    carInit = false;
    co_await engine::Wait(kReparkSeconds);
    // Set before the test below, so the state doesn't stay "locked" when the body is gone.
    carInit = true;
    if (!car) co_return;
    // Moved while still hidden and activated near the end, so the car doesn't flash up at the
    // place where it was delivered.
    car->transform().SetPosition(carDefaultPos);
    car->transform().SetEulerAngles(carDefaultAngle);
    ShowChild("CarBehindBox", true);
    ShowChild("CarDrive", true);
    ShowChild("CarFootprint", true);
    car->SetActive(true);
    SetBodySpeed(0);
}

void Vehicle::SetBodySpeed(float speed) const {
    const engine::GameObject* carBody = Child("Car/che");
    if (auto* animator = carBody ? carBody->GetComponent<engine::Animator>() : nullptr)
        animator->SetFloat("Speed", speed);
}

// The animator's "Open" flag is the record of the lid, so the answer is false when the model or
// its animator is missing.
bool Vehicle::TrunkOpen() const {
    const engine::GameObject* carBody = Child("Car/che");
    const auto* animator = carBody ? carBody->GetComponent<engine::Animator>() : nullptr;
    return animator && animator->GetBool("Open");
}

// The order ranks the states: a car waiting to be parked again reads "locked" even if its trunk
// was left open, and a driven one reads "driven" whatever the lid does.
std::string_view Vehicle::StateName() const {
    if (driven) return "driven";
    if (forcing) return "forcing";
    if (!carInit) return "locked";
    return TrunkOpen() ? "open" : "idle";
}
