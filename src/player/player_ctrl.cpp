// Walking, the sea probe and the ride-along while driving.
#include "player/player_ctrl.h"

#include <cmath>

#include "core/game_services.h"
#include "core/level_effects.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "game/game_manager.h"
#include "game/holds.h"

namespace {

// Ground further below the probe than this is not found, and IsOnIsland then answers true.
constexpr float kProbeLength = 100;
// A step may not change the height by more than this; standing higher sinks the player.
constexpr float kHeightTolerance = 0.5f;

// Each speed level bought on the tool panel walks a little faster.
float SpeedFactor(const engine::World& world) {
    return level_effects::WalkSpeedFactor(ReadStateOf(world).LevelOf(Attribute::Speed));
}

}  // namespace

void PlayerCtrl::Start() {
    m_ch = GetComponent<engine::CharacterController>();
    if (engine::Camera* camera = engine::Camera::Main()) m_Cam = &camera->gameObject();
    if (joystick) {
        // The listener holds a Ref and not a bare `this`, so a stick event that comes after the
        // player is gone does nothing.
        engine::Ref<PlayerCtrl> self = this;
        joystick->onValueChanged.AddListener([self](engine::Vector2 value) {
            if (self) self->OnJoyMove({value.x, value.y, 0});
        });
    }
    // Registers this object as the running player; OfRunningPlayer and the coins' distance checks
    // find him through this field.
    if (GameManager* manager = GameService<GameManager>(world())) manager->player = &gameObject();
}

void PlayerCtrl::StartDriving(engine::GameObject& car) {
    driving_ = true;
    drivenCar_ = &car;
}

void PlayerCtrl::StopDriving() {
    driving_ = false;
    drivenCar_ = nullptr;
}

PlayerCtrl* PlayerCtrl::OfRunningPlayer(const engine::World& world) {
    const GameManager* manager = GameService<GameManager>(world);
    return manager && manager->player ? manager->player->GetComponent<PlayerCtrl>() : nullptr;
}

// The car is set to the character's place and heading, not the other way round, so driving uses
// the same OnJoyMove as walking. If the car is destroyed on the way, the Ref is empty and the
// character's models show again.
void PlayerCtrl::Update() {
    engine::GameObject* car = driving_ ? drivenCar_.get() : nullptr;
    ShowModels(car == nullptr);
    if (car) {
        car->transform().SetPosition(transform().Position());
        car->transform().SetRotation(transform().Rotation());
    }
}

// One step runs in a fixed order: note the height, turn, probe, move, then correct the height. A
// held game is treated like a released stick: the animator idles and nothing moves.
void PlayerCtrl::OnJoyMove(engine::Vector3 v) {
    if (GameHeld(world()) || v.Magnitude() == 0) {
        if (m_Animator) m_Animator->SetBool("Idle", true);
        move = false;
        return;
    }
    move = true;
    // The height before the step, which the last lines compare with and return to.
    vS = transform().Position().y;
    // Turning comes before the probe: the probe is a child of the player and swings round with
    // him. At the shore he can thus still turn away from the sea and walk on, even while steps
    // towards it are refused.
    StepDirection(v);
    if (IsOnIsland() && m_ch) {
        const float dt = world().clock().StepDelta();
        // Sinks at 1 unit per second, about 0.02 in a step of 0.02 s, which is far below the
        // tolerance checked at the end.
        if (transform().Position().y > kHeightTolerance) m_ch->Move(engine::Vector3{0, -1, 0} * dt);
        // The stick's deflection scales the step. At full stick with speed 5, a factor of 1 and a
        // step of 0.02 s, the player moves 0.1 units.
        m_ch->Move(m_Move * (speed * SpeedFactor(world())) * dt);
    }
    if (m_Animator) {
        m_Animator->SetInteger("AnimateEvent", 1);
        m_Animator->SetBool("Idle", false);
    }
    const engine::Vector3 p = transform().Position();
    // Only the height is put back; the ground covered in x and z stays.
    if (std::abs(p.y - vS) > kHeightTolerance) transform().SetPosition({p.x, vS, p.z});
}

// Flattens the camera's forward and makes it unit length again, so that a camera looking down does
// not slow the walk. Forward {0, -0.7, 0.7} becomes {0, 0, 1}, and a stick pushed fully up then
// gives that as the step.
void PlayerCtrl::StepDirection(engine::Vector3 v) {
    // Without a camera the stick follows the world's axes, and the player does not turn.
    if (!m_Cam) {
        m_Move = engine::Vector3::Right() * v.x + engine::Vector3::Forward() * v.y +
                 engine::Vector3::Up() * v.z;
        return;
    }
    _cameraForward = m_Cam->transform().Forward();
    _cameraRight = m_Cam->transform().Right();
    m_CamForward = engine::Vector3{_cameraForward.x, 0, _cameraForward.z}.Normalized();
    m_Move = m_CamForward * v.y + _cameraRight * v.x;
    const engine::Vector3 flat{m_Move.x, 0, m_Move.z};
    // A zero direction has no heading to look along, so the last one is kept.
    if (flat.SqrMagnitude() > 0) {
        transform().SetRotation(engine::Quaternion::LookRotation(flat, engine::Vector3::Up()));
    }
}

// Probes from the child "ForwardIsIsland", or from the player's own position if that child is
// absent.
bool PlayerCtrl::IsOnIsland() const {
    const engine::Transform* probe = transform().Find("ForwardIsIsland");
    const engine::Vector3 origin = probe ? probe->Position() : transform().Position();
    engine::RaycastHit hit;
    engine::PhysicsWorld& physics = world().Service<engine::PhysicsWorld>();
    if (!physics.Raycast(origin, engine::Vector3::Down(), kProbeLength, hit)) return true;
    return hit.gameObject->Name() != "Sea";
}

void PlayerCtrl::RotationTo(const engine::Transform& target) {
    RotationTo(target.Position());
}

void PlayerCtrl::RotationTo(engine::Vector3 point) {
    transform().LookAt(point);
    // LookAt also tilts towards a higher or lower point; keeping only the y angle leaves the
    // player upright.
    const engine::Vector3 euler = transform().EulerAngles();
    transform().SetEulerAngles({0, euler.y, 0});
}

// Called on each Update, so it switches an object only when its state differs.
void PlayerCtrl::ShowModels(bool show) {
    if (engine::Transform* root = transform().Find("Root")) {
        if (root->gameObject().ActiveSelf() != show) root->gameObject().SetActive(show);
    }
    if (nowSkin && nowSkin->ActiveSelf() != show) nowSkin->SetActive(show);
}
