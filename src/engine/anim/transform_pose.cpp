// Binding tracks to objects, layering and cross-fading their values, and writing only what
// changed, so a still pose leaves the transforms (and the colliders that follow them) alone.
#include "engine/anim/transform_pose.h"

#include <algorithm>
#include <string>

#include "engine/anim/track_sampling.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Exact, unlike Quaternion's ==, so a slow turn is written every frame rather than in jumps.
bool Same(Quaternion a, Quaternion b) {
    // Two quaternions for the same turn with opposite signs count as different here, which costs
    // one more write but loses no movement.
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

// Tracks of different states or layers that share a path and property get one binding, so their
// values can override and blend. The index is keyed by each track's address, so the controller's
// tracks must stay in place while this pose is used.
TransformPose::TransformPose(const AnimatorController& controller) {
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorState& state : layer.states) {
            for (const AnimationTrack& track : state.clip.tracks) {
                auto same = [&](const Binding& b) {
                    return b.path == track.path && b.property == track.property;
                };
                auto found = std::find_if(bindings_.begin(), bindings_.end(), same);
                // For a new pair `found` is the end, so the index equals the current size, which
                // is the slot push_back fills next: with 2 bindings the new one gets 2.
                index_[&track] = static_cast<int>(found - bindings_.begin());
                if (found == bindings_.end())
                    bindings_.push_back({track.path, track.property, {}, {}});
            }
        }
    }
    values_.resize(bindings_.size());
    inNext_.resize(bindings_.size());
}

// Runs before the first write, while the transforms still hold their own values. The flag is set
// even when a path is not found, so children added later are not looked up.
void TransformPose::Bind(Transform& root) {
    bound_ = true;
    for (Binding& b : bindings_) {
        Transform* target = b.path.empty() ? &root : root.Find(b.path);
        if (!target) {
            warn_("Animator: '" + root.gameObject().Name() + "' has no child '" +
                  std::string(b.path) + "' to animate");
            // The binding stays in the list without a target, so the indices remain valid; Write
            // skips it.
            continue;
        }
        b.target = &target->gameObject();
        // Both fields are filled whatever the property is; for a rotation the vector goes unread.
        b.rest.vector =
            b.property == TrackProperty::Position ? target->LocalPosition() : target->LocalScale();
        b.rest.rotation = target->LocalRotation();
    }
}

// Rotation keys are interpolated as angles and converted afterwards, so keys more than half a turn
// apart still turn the whole way.
TransformPose::Value TransformPose::Sample(const AnimationTrack& track, float progress) const {
    const Vector3 v = SampleTrack(track, progress);
    if (track.property == TrackProperty::Rotation) return {{}, Quaternion::Euler(v)};
    return {v, {}};
}

TransformPose::Value TransformPose::Mix(int binding, const Value& a, const Value& b,
                                        float t) const {
    if (bindings_[static_cast<std::size_t>(binding)].property == TrackProperty::Rotation)
        return {{}, Quaternion::Slerp(a.rotation, b.rotation, t)};
    return {Vector3::LerpUnclamped(a.vector, b.vector, t), {}};
}

// Starting from rest values lets a property return to rest once no playing state animates it.
// Writing waits until the last layer is done, so objects don't pass through the values of lower
// layers.
void TransformPose::Apply(Transform& root, const StateMachine& machine) {
    if (!bound_) Bind(root);
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        values_[i] = bindings_[i].rest;
    for (int layer = 0; layer < machine.LayerCount(); ++layer)
        PoseLayer(machine.Pose(layer));
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        Write(bindings_[i], values_[i]);
}

void TransformPose::PoseLayer(const LayerPose& pose) {
    if (!pose.clip) return;
    // Saved before the clip's tracks overwrite the values, because the last loop fades towards
    // what lay below.
    if (pose.nextClip) below_ = values_;
    for (const AnimationTrack& track : pose.clip->tracks)
        values_[static_cast<std::size_t>(IndexOf(track))] = Sample(track, pose.progress);
    if (!pose.nextClip) return;
    // Layers share these marks, so those of an earlier cross-fade must go first.
    std::fill(inNext_.begin(), inNext_.end(), 0);
    for (const AnimationTrack& track : pose.nextClip->tracks) {
        const int i = IndexOf(track);
        auto& value = values_[static_cast<std::size_t>(i)];
        // `value` is the current clip's sample if it has such a track, otherwise still the value
        // from below, so both cases blend from the right start.
        value = Mix(i, value, Sample(track, pose.nextProgress), pose.blend);
        inNext_[static_cast<std::size_t>(i)] = 1;
    }
    for (const AnimationTrack& track : pose.clip->tracks) {
        const auto i = static_cast<std::size_t>(IndexOf(track));
        // Properties that just the outgoing clip animates: with 10 from the clip, 0 below and a
        // blend of 0.3, the result is 7.
        if (!inNext_[i]) values_[i] = Mix(static_cast<int>(i), values_[i], below_[i], pose.blend);
    }
}

void TransformPose::Write(const Binding& binding, const Value& value) const {
    if (!binding.target) return;
    Transform& t = binding.target->transform();
    switch (binding.property) {
        case TrackProperty::Position:
            if (!(t.LocalPosition() == value.vector)) t.SetLocalPosition(value.vector);
            break;
        case TrackProperty::Rotation:
            if (!Same(t.LocalRotation(), value.rotation)) t.SetLocalRotation(value.rotation);
            break;
        case TrackProperty::Scale:
            if (!(t.LocalScale() == value.vector)) t.SetLocalScale(value.vector);
            break;
    }
}

// The binding is kept, so a later Apply uses the same objects and rest values.
void TransformPose::Restore() {
    if (!bound_) return;
    for (const Binding& b : bindings_)
        Write(b, b.rest);
}

}  // namespace engine
