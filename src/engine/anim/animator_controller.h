// Animation controllers as data: parameters, layers of states with clips (their events and the
// transform tracks that pose the object's children), and the transitions between them. Content
// builds these with designated initializers (every field has a default, so any may be left out); an
// Animator component plays one, and several animators may share a controller.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // an Int rounds it; a Bool or Trigger is set when it is not 0
};

enum class ConditionMode { True, False, Greater, Less, Equals, NotEquals };

// True on a trigger means "the trigger is set"; numbers compare with the threshold as they are.
struct AnimatorCondition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;
};

struct AnimationEvent {
    float time = 0;          // seconds into the clip; clamped to the clip
    std::string function{};  // by-name method called on the animator's object
};

enum class TrackProperty { Position, Rotation, Scale };
// Smooth eases in and out of every key, so a limb swinging between two keys slows at each end.
enum class TrackInterpolation { Linear, Smooth };

struct TransformKey {
    float progress = 0;  // 0..1 over the clip's run
    Vector3 value{};     // local position, local Euler angles in degrees, or local scale
};

// One local property of the animator's object or of a descendant. Before its first key and
// after its last the track holds that key's value.
struct AnimationTrack {
    std::string path{};  // "Root/ArmR" from the animator's object; empty: the object itself
    TrackProperty property = TrackProperty::Rotation;
    std::vector<TransformKey> keys{};  // in ascending progress
    TrackInterpolation interpolation = TrackInterpolation::Smooth;
};

// A clip without a positive, finite length ends as soon as it starts.
struct AnimationClip {
    std::string name{};
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events{};
    std::vector<AnimationTrack> tracks{};
};

struct AnimatorTransition {
    std::string to{};
    std::vector<AnimatorCondition> conditions{};  // all must hold; triggers among them are consumed
    bool hasExitTime = false;  // also wait until the source's normalized time reaches exitTime
    float exitTime = 1;        // 1: the end of the clip's first run
    float duration = 0;        // cross-fade seconds; the source stays the current state meanwhile
    bool canTransitionToSelf = false;  // any-state transitions: may restart the current state
};

struct AnimatorState {
    std::string name{};
    AnimationClip clip{};
    float speed = 1;  // multiplies the clip's playback rate; not below 0
    std::vector<AnimatorTransition> transitions{};
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states{};
    std::string defaultState{};                             // empty: the first state
    std::vector<AnimatorTransition> anyStateTransitions{};  // checked before the current state's
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};
};

}  // namespace engine
