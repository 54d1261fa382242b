// The world's sound: one mixer that every AudioSource of the world plays into and that the
// audio device renders from. The device must stop pulling before the world is destroyed.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/world.h"

namespace engine {

class AudioSystem : public WorldService {
public:
    explicit AudioSystem(World&) {}

    AudioMixer& mixer() { return mixer_; }

private:
    AudioMixer mixer_;
};

}  // namespace engine
