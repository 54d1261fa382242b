// The playing side of an animation controller, without a scene: parameter values, the current
// state of every layer, cross-fades, and the clip events passed while time advances. The Animator
// component wraps one and sends the events it reports.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/parameter_values.h"
#include "engine/anim/warn_once.h"

namespace engine {

struct FiredEvent {
    int layer;
    std::string_view function;  // lives as long as the controller
};

// What posing a layer needs. During a cross-fade `next` is the target state and `blend` runs
// from 0 to 1; otherwise `next` is empty and `nextClip` null. The clips live as long as the
// controller.
struct LayerPose {
    std::string_view state;
    float progress = 0;
    std::string_view next;
    float nextProgress = 0;
    float blend = 0;
    const AnimationClip* clip = nullptr;
    const AnimationClip* nextClip = nullptr;
};

class StateMachine {
public:
    // Play: keep a state that is already playing, otherwise start it from its beginning.
    static constexpr float kKeepIfPlaying = -std::numeric_limits<float>::infinity();

    explicit StateMachine(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *controller_; }
    ParameterValues& Parameters() { return parameters_; }
    const ParameterValues& Parameters() const { return parameters_; }

    // Moves every layer `dt` seconds on: transitions that are due, then time, then transitions
    // met on the way (a clip end), appending the events passed in the order they occur.
    void Advance(float dt, std::vector<FiredEvent>& events);
    // Jumps to a state ("State" or "Layer.State") at once, ending any cross-fade.
    void Play(std::string_view state, int layer = 0, float normalizedTime = kKeepIfPlaying);
    // Back to the default states and parameter values.
    void Reset();

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // Empty for a layer that does not exist or has no states.
    std::string_view CurrentStateName(int layer) const;
    bool IsInState(int layer, std::string_view name) const;
    bool IsInTransition(int layer) const;
    float NormalizedTime(int layer) const;
    LayerPose Pose(int layer) const;

private:
    struct Rule {
        const AnimatorTransition* definition;
        int to;
        std::vector<int> parameters;  // per condition; -1 for an unknown name
    };
    struct Playback {
        int state = -1;
        double time = 0;       // unwrapped clip seconds
        bool entered = false;  // events at the starting moment were sent
    };
    struct Layer {
        const AnimatorLayer* definition = nullptr;
        int defaultState = -1;
        std::vector<Rule> anyState;
        std::vector<std::vector<Rule>> rules;  // per state
        Playback current;
        Playback next;  // the target of a cross-fade, when next.state >= 0
        double fadeTime = 0;
        double fadeDuration = 0;
    };

    void Build(const AnimatorLayer& definition);
    int FindState(const Layer& layer, std::string_view name) const;
    Rule MakeRule(const Layer& layer, const AnimatorTransition& transition);
    const Layer* GetLayer(int index) const;
    const AnimatorState& StateOf(const Layer& layer, const Playback& p) const;

    void AdvanceLayer(int index, double dt, std::vector<FiredEvent>& events);
    double RunToNextStop(int index, double dt, bool watchExits, std::vector<FiredEvent>& events);
    bool Allowed(const Layer& layer, const Rule& rule, bool anyState) const;
    bool ConditionsHold(const Rule& rule) const;
    double ExitPoint(const Layer& layer, const Rule& rule) const;
    const Rule* DueRule(const Layer& layer) const;
    double NextExit(const Layer& layer, double dt, double& point) const;
    void Begin(Layer& layer, const Rule& rule);
    void Enter(int index, Playback& p, std::vector<FiredEvent>& events);
    void Move(int index, Playback& p, double to, std::vector<FiredEvent>& events);

    std::shared_ptr<const AnimatorController> controller_;
    ParameterValues parameters_;
    std::vector<Layer> layers_;
    std::vector<std::size_t> scratch_;
    mutable WarnOnce warn_;
};

}  // namespace engine
