// Keys are few per track (a swing has three), so a walk from the front finds the span.
#include "engine/anim/track_sampling.h"

#include <algorithm>
#include <cstddef>

namespace engine {

Vector3 SampleTrack(const AnimationTrack& track, float progress) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (!(progress > keys.front().progress)) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const TransformKey& to = keys[i];
        if (progress > to.progress) continue;
        const TransformKey& from = keys[i - 1];
        const float span = to.progress - from.progress;
        float t = span > 0 ? (progress - from.progress) / span : 1.0f;
        if (track.interpolation == TrackInterpolation::Smooth) t = t * t * (3 - 2 * t);
        return Vector3::LerpUnclamped(from.value, to.value, std::clamp(t, 0.0f, 1.0f));
    }
    return keys.back().value;
}

}  // namespace engine
