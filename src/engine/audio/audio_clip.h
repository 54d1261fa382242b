// A sound: mono float samples in -1..1 at a fixed rate. Clips are shared read-only between the
// sources that play them and the mixer's voices, so a clip outlives every voice that plays it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kDefaultSampleRate = 44100;

struct AudioClip {
    std::string name;
    std::vector<float> samples;
    int sampleRate = kDefaultSampleRate;

    int Frames() const { return static_cast<int>(samples.size()); }
    // Seconds; 0 for an empty clip or a clip without a usable rate.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
