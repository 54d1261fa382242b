// State machine evaluation: which transition is due, cross-fades, and time moving through clips.
// A frame is cut at every clip end (or other exit time) a transition waits for, so the time
// left over plays in the next state and its events fire in the same frame.
#include "engine/anim/state_machine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/clip_events.h"

namespace engine {
namespace {

// Enough for a long frame through several short clips; stops two unconditional transitions
// from handing the layer back and forth for ever.
constexpr int kMaxTransitionsPerFrame = 8;

// Accepts the bare state name or the layer name, a dot and the state name. The length is compared
// first, which keeps name[layer.size()] in range: layer "Base" and state "Run" need exactly 4 + 1
// + 3 = 8 characters, as in "Base.Run".
bool NameMatches(std::string_view layer, std::string_view state, std::string_view name) {
    if (name == state) return true;
    return name.size() == layer.size() + 1 + state.size() && name.starts_with(layer) &&
           name[layer.size()] == '.' && name.ends_with(state);
}

bool Holds(ConditionMode mode, double value, double threshold) {
    switch (mode) {
        case ConditionMode::True:
            return value != 0;
        case ConditionMode::False:
            return value == 0;
        case ConditionMode::Greater:
            return value > threshold;
        case ConditionMode::Less:
            return value < threshold;
        case ConditionMode::Equals:
            return value == threshold;
        case ConditionMode::NotEquals:
            return value != threshold;
    }
    return false;
}

// A zero, negative or non-finite speed freezes the state's time. Time therefore never runs
// backwards, and NextExit can rely on a finite rate.
double Rate(const AnimatorState& state) {
    return std::isfinite(state.speed) && state.speed > 0 ? state.speed : 0.0;
}

}  // namespace

// A null controller is replaced by an empty one, which gives a machine without layers. Rules and
// layers point into the controller and parameters_ refers to its parameter list, so controller_
// has to be initialised first and its contents must not change while the machine lives.
StateMachine::StateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(controller ? std::move(controller) : std::make_shared<AnimatorController>()),
      parameters_(controller_->parameters) {
    layers_.reserve(controller_->layers.size());
    for (const AnimatorLayer& layer : controller_->layers)
        Build(layer);
    Reset();
}

void StateMachine::Build(const AnimatorLayer& definition) {
    Layer& layer = layers_.emplace_back();
    layer.definition = &definition;
    if (!definition.states.empty()) {
        // FindState returns -1 for an unknown default name, and the max turns that into the first
        // state. Only a layer without states keeps -1, which the other methods check before they
        // call StateOf.
        layer.defaultState = definition.defaultState.empty()
                                 ? 0
                                 : std::max(0, FindState(layer, definition.defaultState));
    }
    for (const AnimatorTransition& t : definition.anyStateTransitions)
        layer.anyState.push_back(MakeRule(layer, t));
    for (const AnimatorState& state : definition.states) {
        // One rule list is added per state, even when it is empty, because DueRule and NextExit
        // index `rules` by state number.
        auto& rules = layer.rules.emplace_back();
        for (const AnimatorTransition& t : state.transitions)
            rules.push_back(MakeRule(layer, t));
    }
}

int StateMachine::FindState(const Layer& layer, std::string_view name) const {
    const auto& states = layer.definition->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (NameMatches(layer.definition->name, states[i].name, name)) return static_cast<int>(i);
    }
    warn_("Animator: layer '" + layer.definition->name + "' has no state '" + std::string(name) +
          "'");
    return -1;
}

StateMachine::Rule StateMachine::MakeRule(const Layer& layer, const AnimatorTransition& t) {
    // Names are resolved once here, so playing compares indices only. A transition to an unknown
    // state keeps its rule with `to` at -1, and Allowed then rejects it.
    Rule rule{&t, FindState(layer, t.to), {}};
    // Adds one entry per condition, in the same order, because ConditionsHold reads both lists
    // with the same index.
    for (const AnimatorCondition& c : t.conditions)
        rule.parameters.push_back(parameters_.Find(c.parameter));
    return rule;
}

const StateMachine::Layer* StateMachine::GetLayer(int index) const {
    if (index < 0 || index >= LayerCount()) return nullptr;
    return &layers_[static_cast<std::size_t>(index)];
}

const AnimatorState& StateMachine::StateOf(const Layer& layer, const Playback& p) const {
    return layer.definition->states[static_cast<std::size_t>(p.state)];
}

void StateMachine::Reset() {
    parameters_.Reset();
    for (Layer& layer : layers_) {
        // With `entered` false, the default state's events at time 0 are sent by the next Advance
        // rather than here.
        layer.current = Playback{layer.defaultState, 0, false};
        layer.next = Playback{};
        layer.fadeTime = layer.fadeDuration = 0;
    }
}

void StateMachine::Advance(float dt, std::vector<FiredEvent>& events) {
    // A negative, NaN or infinite dt counts as 0. The layers are still visited, so a zero step can
    // send entry events and take transitions that are due.
    const double step = dt > 0 && std::isfinite(dt) ? dt : 0.0;
    // Layers run in order and share the parameters, so a trigger used up by a transition in layer
    // 0 already reads 0 when layer 1 is checked in the same call.
    for (int i = 0; i < LayerCount(); ++i)
        AdvanceLayer(i, step, events);
}

void StateMachine::AdvanceLayer(int index, double dt, std::vector<FiredEvent>& events) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    if (layer.current.state < 0) return;
    int transitionsLeft = kMaxTransitionsPerFrame;
    // Each pass either takes one transition or plays part of dt. Transitions are limited by the
    // counter and dt shrinks by the time played, which is what ends the loop.
    while (true) {
        // Entry events go out before the transitions are checked, so a state that is left again at
        // once still sends the events at its start.
        Enter(index, layer.current, events);
        const bool fading = layer.next.state >= 0;
        if (fading) Enter(index, layer.next, events);
        // No transition starts during a cross-fade. Once the budget is used up, exit times are no
        // longer watched either, so the remaining time plays on without stopping for them.
        const bool canTransition = !fading && transitionsLeft > 0;
        if (canTransition) {
            if (const Rule* rule = DueRule(layer)) {
                Begin(layer, *rule);
                --transitionsLeft;
                continue;
            }
        }
        // Checked after the transitions, so one whose exit time is reached exactly at the end of
        // the frame is still taken in this frame.
        if (!(dt > 0)) return;
        dt -= RunToNextStop(index, dt, canTransition, events);
    }
}

// Plays the layer on for `dt` or until the first stop on the way (the end of a cross-fade, or
// an exit time that a transition waits for when `watchExits`); returns the time played.
double StateMachine::RunToNextStop(int index, double dt, bool watchExits,
                                   std::vector<FiredEvent>& events) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    // Exit times found by NextExit lie after the current time, so -1 can stand for none.
    double exitPoint = -1;
    double step = watchExits ? NextExit(layer, dt, exitPoint) : dt;
    const bool fading = layer.next.state >= 0;
    // With a fadeDuration of 0.25, a fadeTime of 0.2 and a dt of 0.1, the step is cut to 0.05. The
    // caller then plays the other 0.05 with the target as the current state.
    const bool fadeEnds = fading && layer.fadeDuration - layer.fadeTime <= step;
    if (fadeEnds) step = layer.fadeDuration - layer.fadeTime;
    // Landing exactly on the exit time lets the transition see it reached.
    const double to = layer.current.time + step * Rate(StateOf(layer, layer.current));
    Move(index, layer.current, exitPoint >= 0 ? exitPoint : to, events);
    if (fading) {
        // Both states keep playing during the fade, each at its own rate, while fadeTime counts
        // unscaled seconds.
        Move(index, layer.next, layer.next.time + step * Rate(StateOf(layer, layer.next)), events);
        layer.fadeTime += step;
    }
    if (fadeEnds) {
        // The target is copied with its time and its `entered` flag, so it plays on from where the
        // fade left it and its entry events are not sent again.
        layer.current = layer.next;
        layer.next = Playback{};
    }
    return step;
}

// canTransitionToSelf is consulted for any-state rules only; a state's own transition back to
// itself is let through.
bool StateMachine::Allowed(const Layer& layer, const Rule& rule, bool anyState) const {
    if (rule.to < 0) return false;
    return !anyState || rule.to != layer.current.state || rule.definition->canTransitionToSelf;
}

// All conditions must hold, and an empty list holds. A rule with neither conditions nor an exit
// time is therefore due as soon as its state is current.
bool StateMachine::ConditionsHold(const Rule& rule) const {
    const auto& conditions = rule.definition->conditions;
    for (std::size_t k = 0; k < conditions.size(); ++k) {
        const int parameter = rule.parameters[k];
        if (parameter < 0) return false;
        if (!Holds(conditions[k].mode, parameters_.Get(parameter), conditions[k].threshold))
            return false;
    }
    return true;
}

// exitTime is a multiple of the clip length: 0.75 on a clip of 2 seconds gives 1.5. Playback time
// is not wrapped, so a value of 1.5 waits until 3 seconds, in the second run.
double StateMachine::ExitPoint(const Layer& layer, const Rule& rule) const {
    return rule.definition->exitTime * ClipLength(StateOf(layer, layer.current).clip);
}

// Any-state rules come before the state's own, each in definition order, and the first one due
// wins. Reordering transitions in the controller therefore changes which one is taken.
const StateMachine::Rule* StateMachine::DueRule(const Layer& layer) const {
    auto due = [&](const Rule& rule, bool anyState) {
        if (!Allowed(layer, rule, anyState) || !ConditionsHold(rule)) return false;
        return !rule.definition->hasExitTime || layer.current.time >= ExitPoint(layer, rule);
    };
    for (const Rule& rule : layer.anyState) {
        if (due(rule, true)) return &rule;
    }
    for (const Rule& rule : layer.rules[static_cast<std::size_t>(layer.current.state)]) {
        if (due(rule, false)) return &rule;
    }
    return nullptr;
}

// The part of `dt` until the nearest exit time that a transition with holding conditions waits
// for; `point` receives that exit time in clip seconds.
double StateMachine::NextExit(const Layer& layer, double dt, double& point) const {
    const double rate = Rate(StateOf(layer, layer.current));
    // A frozen state reaches no exit time, and returning here avoids dividing by zero.
    if (rate <= 0) return dt;
    double best = dt;
    auto consider = [&](const Rule& rule, bool anyState) {
        if (!rule.definition->hasExitTime || !Allowed(layer, rule, anyState) ||
            !ConditionsHold(rule))
            return;
        const double at = ExitPoint(layer, rule);
        // Exit times at or behind the current time are left to DueRule. Skipping them also keeps
        // the wait above 0, so AdvanceLayer makes progress on each pass.
        if (!(at > layer.current.time)) return;
        // Converts clip seconds to frame seconds: from 1.0 to an exit at 1.5 at speed 2 takes
        // 0.25.
        const double wait = (at - layer.current.time) / rate;
        // The comparison includes equality so that an exit time falling exactly at the end of dt
        // still sets `point`.
        if (wait <= best) best = wait, point = at;
    };
    for (const Rule& rule : layer.anyState)
        consider(rule, true);
    for (const Rule& rule : layer.rules[static_cast<std::size_t>(layer.current.state)])
        consider(rule, false);
    return best;
}

void StateMachine::Begin(Layer& layer, const Rule& rule) {
    // Only the triggers named in the taken rule's conditions are cleared; other parameter types
    // keep their values, and triggers of rules not taken stay set.
    for (int parameter : rule.parameters) {
        if (parameters_.IsTrigger(parameter)) parameters_.Set(parameter, 0);
    }
    const Playback target{rule.to, 0, false};
    const double duration = rule.definition->duration;
    // Any other duration switches at once. A fade therefore starts with a fadeDuration above 0,
    // which the division in Pose depends on.
    if (duration > 0 && std::isfinite(duration)) {
        layer.next = target;
        layer.fadeTime = 0;
        layer.fadeDuration = duration;
    } else {
        layer.current = target;
    }
}

// Collects the events at the starting moment as a range of zero length. The flag limits this to
// once per playback, and a new Playback clears it.
void StateMachine::Enter(int index, Playback& p, std::vector<FiredEvent>& events) {
    if (p.entered) return;
    p.entered = true;
    const AnimationClip& clip = StateOf(layers_[static_cast<std::size_t>(index)], p).clip;
    scratch_.clear();
    CollectClipEvents(clip, p.time, p.time, true, scratch_);
    for (std::size_t e : scratch_)
        events.push_back({index, clip.events[e].function});
}

// Collects the events between the old time and `to`, so p.time may only change after the call.
// scratch_ is shared with Enter and holds its indices just until they are copied out.
void StateMachine::Move(int index, Playback& p, double to, std::vector<FiredEvent>& events) {
    const AnimationClip& clip = StateOf(layers_[static_cast<std::size_t>(index)], p).clip;
    scratch_.clear();
    CollectClipEvents(clip, p.time, to, false, scratch_);
    p.time = to;
    for (std::size_t e : scratch_)
        events.push_back({index, clip.events[e].function});
}

void StateMachine::Play(std::string_view state, int index, float normalizedTime) {
    if (index < 0 || index >= LayerCount()) {
        warn_("Animator: no layer " + std::to_string(index) + " to play '" + std::string(state) +
              "' on");
        return;
    }
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    const int found = FindState(layer, state);
    if (found < 0) return;
    // An unknown state name has returned by now and leaves the layer alone. From here on a
    // cross-fade is dropped even if the current state is kept, so its target is lost.
    layer.next = Playback{};
    if (normalizedTime == kKeepIfPlaying && layer.current.state == found) return;
    // Negative and NaN values start at 0. A value of 0.5 on a clip of 2 seconds starts at 1.0.
    const double start = normalizedTime > 0 ? double{normalizedTime} : 0.0;
    // The state must be set before StateOf can look up its clip, so the time is filled in
    // afterwards.
    layer.current = Playback{found, 0, false};
    layer.current.time = start * ClipLength(StateOf(layer, layer.current).clip);
}

std::string_view StateMachine::CurrentStateName(int index) const {
    const Layer* layer = GetLayer(index);
    if (!layer || layer->current.state < 0) return {};
    return StateOf(*layer, layer->current).name;
}

// During a cross-fade this still answers for the state being left; the target counts only once the
// fade has ended.
bool StateMachine::IsInState(int index, std::string_view name) const {
    const Layer* layer = GetLayer(index);
    if (!layer || layer->current.state < 0) return false;
    return NameMatches(layer->definition->name, StateOf(*layer, layer->current).name, name);
}

bool StateMachine::IsInTransition(int index) const {
    const Layer* layer = GetLayer(index);
    return layer && layer->next.state >= 0;
}

float StateMachine::NormalizedTime(int index) const {
    const Layer* layer = GetLayer(index);
    if (!layer || layer->current.state < 0) return 0;
    const Playback& p = layer->current;
    return static_cast<float>(ClipNormalizedTime(StateOf(*layer, p).clip, p.time));
}

LayerPose StateMachine::Pose(int index) const {
    LayerPose pose;
    const Layer* layer = GetLayer(index);
    if (!layer || layer->current.state < 0) return pose;
    const AnimatorState& state = StateOf(*layer, layer->current);
    pose.state = state.name;
    pose.clip = &state.clip;
    pose.progress = static_cast<float>(ClipProgress(state.clip, layer->current.time));
    if (layer->next.state >= 0) {
        const AnimatorState& next = StateOf(*layer, layer->next);
        pose.next = next.name;
        pose.nextClip = &next.clip;
        pose.nextProgress = static_cast<float>(ClipProgress(next.clip, layer->next.time));
        // Begin ensures the divisor is above 0. A fadeTime of 0.05 out of 0.2 gives a blend of
        // 0.25.
        pose.blend = static_cast<float>(layer->fadeTime / layer->fadeDuration);
    }
    return pose;
}

}  // namespace engine
