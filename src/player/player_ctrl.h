// The player's movement: the on-screen stick's deflection becomes walking relative to the camera,
// the probe ahead refuses steps onto the sea, the height stays steady, the animator shows walking
// and idling, and while the player drives the car rides along with the (hidden) character.
#pragma once

#include "engine/anim/animator.h"
#include "engine/math/vector.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/joystick.h"

class PlayerCtrl : public engine::Component {
public:
    engine::Ref<engine::CharacterController> m_ch;
    // The main camera's object, taken at start; empty without a main camera.
    engine::Ref<engine::GameObject> m_Cam;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Joystick> joystick;
    float speed = 5;
    engine::Vector3 m_CamForward;
    engine::Vector3 m_Move;
    engine::Vector3 _cameraForward;
    engine::Vector3 _cameraRight;
    bool move = false;
    engine::Ref<engine::GameObject> nowSkin;
    float vS = 0;

    void Start() override;
    void Update() override;

    // One movement step for the stick's deflection (x, y, 0).
    void OnJoyMove(engine::Vector3 v);
    // The ground probe below "ForwardIsIsland": false only over the sea.
    bool IsOnIsland() const;
    // Turn to face the target, about the vertical axis only.
    void RotationTo(const engine::Transform& target);
    void RotationTo(engine::Vector3 point);

    // The player drives `car` (the car's body, which rides along), until StopDriving.
    void StartDriving(engine::GameObject& car);
    void StopDriving();
    bool Driving() const { return driving_; }
    // The car driven; empty when none is, or when it was destroyed on the way.
    engine::GameObject* DrivenCar() const { return drivenCar_.get(); }
    // The movement of the player of the game in `world`; nullptr without a player.
    static PlayerCtrl* OfRunningPlayer(const engine::World& world);

private:
    void StepDirection(engine::Vector3 v);
    void ShowModels(bool show);

    bool driving_ = false;
    engine::Ref<engine::GameObject> drivenCar_;
};
