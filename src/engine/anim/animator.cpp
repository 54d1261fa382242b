// Animator: parameter access by name, and sending the clip events of a frame to the object.
#include "engine/anim/animator.h"

#include <string>

#include "engine/anim/animator_system.h"
#include "engine/anim/transform_pose.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// Joins a state machine to a scene object. The typed setters and getters all pass through Set and
// Get, which hold every parameter as a double, while Animate moves the machine on, poses the
// transforms and then sends the fired events as messages. OnEnable and OnDisable decide whether
// the AnimatorSystem drives it.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : machine_(std::move(controller)) {
    auto pose = std::make_unique<TransformPose>(machine_.Controller());
    if (!pose->Empty()) pose_ = std::move(pose);
}

// Defined here because unique_ptr needs the complete TransformPose to delete it, and the header
// only declares that class.
Animator::~Animator() = default;

void Animator::Set(std::string_view name, double value) {
    ParameterValues& values = machine_.Parameters();
    values.Set(values.Find(name), value);
}

double Animator::Get(std::string_view name) const {
    const ParameterValues& values = machine_.Parameters();
    return values.Get(values.Find(name));
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, value);
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(name, value ? 1 : 0);
}
void Animator::SetTrigger(std::string_view name) {
    Set(name, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    Set(name, 0);
}
float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Get(name));
}
int Animator::GetInteger(std::string_view name) const {
    return RoundToInt(Get(name));
}
bool Animator::GetBool(std::string_view name) const {
    // Anything other than exactly 0 reads as true, negative values included.
    return Get(name) != 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    machine_.Play(state, layer, normalizedTime);
}
std::string_view Animator::CurrentStateName(int layer) const {
    return machine_.CurrentStateName(layer);
}
bool Animator::IsInState(int layer, std::string_view name) const {
    return machine_.IsInState(layer, name);
}
bool Animator::IsInTransition(int layer) const {
    return machine_.IsInTransition(layer);
}
float Animator::NormalizedTime(int layer) const {
    return machine_.NormalizedTime(layer);
}
LayerPose Animator::Pose(int layer) const {
    return machine_.Pose(layer);
}

void Animator::Animate(float dt) {
    // Written as a negation so that a NaN speed also stops playback.
    if (!(speed > 0)) return;
    // The list is a member reused from frame to frame; without this the last frame's events would
    // be sent again.
    fired_.clear();
    machine_.Advance(dt * speed, fired_);
    // Posing comes before the events, so a receiver sees the transforms of this frame, not the
    // previous one.
    if (pose_) pose_->Apply(transform(), machine_);
    const Ref<Animator> self(this);
    // The test of self must come first, since IsActiveAndEnabled may not be called on an animator
    // that a receiver has destroyed.
    for (const FiredEvent& event : fired_) {
        // A receiver may deactivate, disable or remove this animator; the rest of its events lapse.
        if (!self || !IsActiveAndEnabled()) return;
        Guarded("Animator event " + std::string(event.function),
                [&] { gameObject().SendMessage(event.function); });
    }
}

void Animator::OnEnable() {
    world().Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Looks the service up without relying on it, so disabling still works when there is no system
    // to leave.
    if (auto* system = world().FindService<AnimatorSystem>()) system->Remove(*this);
    // Deactivating the object rewinds the animator and its pose, so a pooled object comes back
    // fresh; disabling only the component pauses it.
    if (gameObject().ActiveInHierarchy()) return;
    machine_.Reset();
    if (pose_) pose_->Restore();
}

}  // namespace engine
