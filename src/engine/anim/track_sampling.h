// Reading a transform track at a point of its clip's run.
#pragma once

#include "engine/anim/animator_controller.h"

namespace engine {

// The track's value at `progress` (0..1): its keys interpolated, held before the first and
// after the last; a track without keys reads as zero.
Vector3 SampleTrack(const AnimationTrack& track, float progress);

}  // namespace engine
