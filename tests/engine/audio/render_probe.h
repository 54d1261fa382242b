// Helpers for the audio tests: tiny clips and a render that returns the left channel after
// checking that both channels carry the same signal.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace audio_test {

inline engine::AudioClipPtr Clip(std::vector<float> samples,
                                 int rate = engine::kDefaultSampleRate) {
    return std::make_shared<const engine::AudioClip>(
        engine::AudioClip{"test", std::move(samples), rate});
}

inline engine::AudioClipPtr Constant(float value, int frames = 8) {
    return Clip(std::vector<float>(frames, value));
}

inline std::vector<float> RenderLeft(engine::AudioMixer& mixer, int frames) {
    std::vector<float> stereo(2 * frames, 123.0f);
    mixer.Render(stereo.data(), frames);
    std::vector<float> left;
    for (int f = 0; f < frames; ++f) {
        EXPECT_EQ(stereo[2 * f], stereo[2 * f + 1]) << "frame " << f;
        left.push_back(stereo[2 * f]);
    }
    return left;
}

inline void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "sample " << i;
    }
}

}  // namespace audio_test
