// Clip timing and event crossing, shared by every layer of every animator.
#include "engine/anim/clip_events.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The first time at or after `from` (strictly after without includeFrom) at which an event at
// `at` seconds into the clip happens.
double NextOccurrence(const AnimationClip& clip, double at, double from, bool includeFrom) {
    if (!ClipLoops(clip)) return at;
    const double length = ClipLength(clip);
    double run = std::max(0.0, std::ceil((from - at) / length));
    double when = at + run * length;
    if (when < from || (!includeFrom && when <= from)) when += length;
    return when;
}

}  // namespace

double ClipLength(const AnimationClip& clip) {
    return clip.length > 0 && std::isfinite(clip.length) ? clip.length : 0.0;
}

bool ClipLoops(const AnimationClip& clip) {
    return clip.loop && ClipLength(clip) > 0;
}

double ClipNormalizedTime(const AnimationClip& clip, double time) {
    const double length = ClipLength(clip);
    return length > 0 ? time / length : 1.0;
}

double ClipProgress(const AnimationClip& clip, double time) {
    const double normalized = ClipNormalizedTime(clip, time);
    if (ClipLoops(clip)) return normalized - std::floor(normalized);
    return std::clamp(normalized, 0.0, 1.0);
}

void CollectClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                       std::vector<std::size_t>& out) {
    struct Met {
        double when;
        double at;
        std::size_t index;
    };
    std::vector<Met> met;
    const double length = ClipLength(clip);
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const double at = std::clamp(static_cast<double>(clip.events[i].time), 0.0, length);
        const double when = NextOccurrence(clip, at, from, includeFrom);
        const bool started = includeFrom ? when >= from : when > from;
        if (started && when <= to) met.push_back({when, at, i});
    }
    // At a loop's wrap the end of one run (a later clip time) comes before the next run's start.
    std::stable_sort(met.begin(), met.end(), [](const Met& a, const Met& b) {
        return a.when != b.when ? a.when < b.when : a.at > b.at;
    });
    for (const Met& m : met)
        out.push_back(m.index);
}

}  // namespace engine
