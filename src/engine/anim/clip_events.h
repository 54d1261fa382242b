// Clip timing: how long a clip really is, where a playback stands in it, and which of its events
// a playback passes. Times are unwrapped clip seconds: a looped clip's second run spans
// length..2*length.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

// The clip's length, or 0 when it has no positive, finite length.
double ClipLength(const AnimationClip& clip);
bool ClipLoops(const AnimationClip& clip);
// Unwrapped time over length; a clip of no length reads as finished.
double ClipNormalizedTime(const AnimationClip& clip, double time);
// 0..1 within the current run of a looped clip, clamped to 1 for a clip that does not loop.
double ClipProgress(const AnimationClip& clip, double time);

// Appends the indices of the events met in (from, to], or [from, to] with includeFrom, in the
// order they occur. Each event is reported at most once per call, however many runs of a looped
// clip the span covers.
void CollectClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                       std::vector<std::size_t>& out);

}  // namespace engine
