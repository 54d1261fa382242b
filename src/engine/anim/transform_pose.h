// The objects an animator's tracks move. Every (path, property) that some clip of the controller
// animates is bound, at the first pose, to the object at that path, and keeps the value it had
// then as its rest value. Each frame every bound property gets its rest value, overridden layer
// by layer by the tracks of the state playing (a later layer wins where it has a track), and
// blended across a cross-fade: a property only one side animates fades from or to what the
// layers below give it.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine.h"
#include "engine/anim/warn_once.h"
#include "engine/math/quaternion.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Transform;

class TransformPose {
public:
    explicit TransformPose(const AnimatorController& controller);

    bool Empty() const { return bindings_.empty(); }
    // Poses the objects below `root` as the layers of `machine` stand now.
    void Apply(Transform& root, const StateMachine& machine);
    // Puts every bound object back to its rest value.
    void Restore();

private:
    struct Value {
        Vector3 vector;
        Quaternion rotation;
    };
    struct Binding {
        std::string_view path;
        TrackProperty property;
        Ref<GameObject> target;
        Value rest;
    };

    void Bind(Transform& root);
    int IndexOf(const AnimationTrack& track) const { return index_.at(&track); }
    Value Sample(const AnimationTrack& track, float progress) const;
    Value Mix(int binding, const Value& a, const Value& b, float t) const;
    void PoseLayer(const LayerPose& pose);
    void Write(const Binding& binding, const Value& value) const;

    std::vector<Binding> bindings_;
    std::unordered_map<const AnimationTrack*, int> index_;
    std::vector<Value> values_;
    std::vector<Value> below_;           // the layers under a cross-fading one
    std::vector<unsigned char> inNext_;  // the cross-fade's target animates this binding
    bool bound_ = false;
    WarnOnce warn_;
};

}  // namespace engine
