// The component that plays an animation controller on its object. Game code sets parameters and
// reads states; the AnimatorSystem advances it once a frame, the clips' tracks pose the object
// and its children, and the clip events passed call by-name methods of the object (an attack's
// "AnimateEvent").
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine.h"
#include "engine/scene/component.h"

namespace engine {

class TransformPose;

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    float speed = 1;  // multiplies playback; 0 or less freezes time, transitions and events

    // A value of another type than the parameter's converts; an unknown name warns once.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Jumps to "State" or "Layer.State"; by default a state already playing goes on.
    void Play(std::string_view state, int layer = 0,
              float normalizedTime = StateMachine::kKeepIfPlaying);
    int LayerCount() const { return machine_.LayerCount(); }
    const AnimatorController& Controller() const { return machine_.Controller(); }
    // During a cross-fade the current state is still the source.
    std::string_view CurrentStateName(int layer = 0) const;
    bool IsInState(int layer, std::string_view name) const;
    bool IsInTransition(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    LayerPose Pose(int layer = 0) const;

    // One frame: advances the controller, poses the tracked objects and sends the events passed
    // (AnimatorSystem calls it).
    void Animate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    void Set(std::string_view name, double value);
    double Get(std::string_view name) const;

    StateMachine machine_;
    std::unique_ptr<TransformPose> pose_;  // null when no clip has tracks
    std::vector<FiredEvent> fired_;
    int systemIndex_ = -1;  // place in the AnimatorSystem's list while enabled
};

}  // namespace engine
