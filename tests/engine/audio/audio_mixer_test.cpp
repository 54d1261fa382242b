// The mixer's arithmetic: voices summed and limited, loops wrapping, one-shots removed at their
// end, gains from the voice, the master volume and mute, and clips at another rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/log/log.h"
#include "render_probe.h"

using namespace engine;
using namespace audio_test;

namespace {

struct SumCase {
    const char* name;
    float a, volumeA, b, volumeB;
    float expected;
};

TEST(AudioMixer, OverlappingVoicesAddAndAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each voice is scaled by its volume before the sum, and the sum is limited to -1..1: 0.5 *
    // 0.5 + 0.5 gives 0.75, while 0.8 + 0.7 stops at 1. A NaN or negative volume counts as 0, so
    // the last pair is silent.
    for (const SumCase& c : std::vector<SumCase>{{"sum", 0.25f, 1, 0.5f, 1, 0.75f},
                                                 {"cancel", 0.5f, 1, -0.5f, 1, 0.0f},
                                                 {"voice volume", 0.5f, 0.5f, 0.5f, 1, 0.75f},
                                                 {"clamp high", 0.8f, 1, 0.7f, 1, 1.0f},
                                                 {"clamp low", -0.8f, 1, -0.7f, 1, -1.0f},
                                                 {"bad volume", 0.5f, nan, 0.25f, -1, 0.0f}}) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer;
        mixer.Play(Constant(c.a), c.volumeA);
        mixer.Play(Constant(c.b), c.volumeB);
        ExpectSamples(RenderLeft(mixer, 4), std::vector<float>(4, c.expected));
    }
}

TEST(AudioMixer, OneShotsStartedAtDifferentTimesOverlapAndEndOnTheirOwn) {
    AudioMixer mixer;
    // Both voices play the same clip, so each must keep its own position in it.
    auto ramp = Clip({0.1f, 0.2f, 0.3f, 0.4f});
    VoiceId first = mixer.Play(ramp);
    ExpectSamples(RenderLeft(mixer, 2), {0.1f, 0.2f});
    VoiceId second = mixer.Play(ramp);
    // Frames 3 and 4 of the first voice fall on frames 1 and 2 of the second. The first ends with
    // this render, and the second then plays its last two frames alone.
    ExpectSamples(RenderLeft(mixer, 2), {0.3f + 0.1f, 0.4f + 0.2f});
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));
    ExpectSamples(RenderLeft(mixer, 4), {0.3f, 0.4f, 0, 0});
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(AudioMixer, FinishedVoiceIsRemovedInTheRenderThatReachesItsEnd) {
    AudioMixer mixer;
    VoiceId id = mixer.Play(Constant(0.5f, 4));
    // Renders exactly the clip's 4 frames. The voice must be gone already, not at the next render,
    // or its slot would stay taken for one more call.
    RenderLeft(mixer, 4);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.VoiceCount(), 0);
    mixer.Stop(id);  // a stale id is harmless
    mixer.SetVolume(id, 1);
    ExpectSamples(RenderLeft(mixer, 2), {0, 0});
}

TEST(AudioMixer, LoopWrapsAcrossRenderCallsUntilStopped) {
    AudioMixer mixer;
    VoiceId id = mixer.Play(Clip({0.1f, 0.2f, 0.3f}), 1, true);
    ExpectSamples(RenderLeft(mixer, 2), {0.1f, 0.2f});
    // The 5 frames start at the third sample and wrap twice, leaving the voice at its second
    // sample.
    ExpectSamples(RenderLeft(mixer, 5), {0.3f, 0.1f, 0.2f, 0.3f, 0.1f});
    EXPECT_TRUE(mixer.IsPlaying(id));
    // Turning the loop off does not cut the sound: the current run plays on to its end, 0.2 and
    // 0.3, and then the voice is removed.
    mixer.SetLoop(id, false);
    ExpectSamples(RenderLeft(mixer, 3), {0.2f, 0.3f, 0});
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(AudioMixer, StopEndsOnlyThatVoice) {
    AudioMixer mixer;
    VoiceId a = mixer.Play(Constant(0.25f), 1, true);
    VoiceId b = mixer.Play(Constant(0.5f), 1, true);
    mixer.Stop(a);
    ExpectSamples(RenderLeft(mixer, 2), {0.5f, 0.5f});
    EXPECT_TRUE(mixer.IsPlaying(b));
    // The second voice loops and would never end by itself.
    mixer.StopAll();
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

struct GainCase {
    const char* name;
    float master;
    bool muted;
    float expected;  // for a 0.5 voice at volume 0.5
};

TEST(AudioMixer, MasterVolumeAndMuteScaleEveryVoice) {
    // The voice alone gives 0.5 * 0.5 = 0.25, which the master volume scales. The master is
    // limited to 0..1, so 3 acts as 1 and -1 as 0.
    for (const GainCase& c : std::vector<GainCase>{{"full", 1, false, 0.25f},
                                                   {"half", 0.5f, false, 0.125f},
                                                   {"above one is one", 3, false, 0.25f},
                                                   {"negative", -1, false, 0},
                                                   {"muted", 1, true, 0}}) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer;
        mixer.SetMasterVolume(c.master);
        mixer.SetMuted(c.muted);
        mixer.Play(Constant(0.5f), 0.5f);
        ExpectSamples(RenderLeft(mixer, 2), {c.expected, c.expected});
    }
}

TEST(AudioMixer, MutedVoicesKeepTheirPlace) {
    AudioMixer mixer;
    mixer.SetMuted(true);
    mixer.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f}));
    ExpectSamples(RenderLeft(mixer, 2), {0, 0});
    mixer.SetMuted(false);
    // The two muted frames were still played through, so the sound returns at its third sample
    // instead of starting late.
    ExpectSamples(RenderLeft(mixer, 2), {0.3f, 0.4f});
}

TEST(AudioMixer, ClipAtHalfTheRateIsStretchedAndInterpolated) {
    AudioMixer mixer(44100);
    mixer.Play(Clip({0.0f, 0.8f}, 22050));
    // Each output frame moves half a sample through the clip: positions 0, 0.5, 1 and 1.5. The
    // last one lies between 0.8 and the silence after the clip, which gives 0.4, and at position 2
    // the voice is over.
    ExpectSamples(RenderLeft(mixer, 5), {0, 0.4f, 0.8f, 0.4f, 0});
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(AudioMixer, RejectsWhatCannotPlayAndSilencesDamagedSamples) {
    Log::SetEcho(false);
    Log::Clear();
    AudioMixer mixer;
    // 0 is the id for "not started", so no playing voice may have it.
    EXPECT_EQ(mixer.Play(nullptr), 0u);
    EXPECT_EQ(mixer.Play(Clip({})), 0u);
    EXPECT_EQ(mixer.Play(Clip({0.5f}, 0)), 0u);
    mixer.Play(Clip({std::numeric_limits<float>::quiet_NaN(), 0.5f}));
    // The damaged sample becomes silence and the rest of the clip still plays. This render also
    // ends the voice, which leaves all slots free for the count below.
    ExpectSamples(RenderLeft(mixer, 2), {0, 0.5f});
    // A null buffer and a negative frame count only have to be survived.
    mixer.Render(nullptr, 16);
    mixer.Render(nullptr, -1);

    for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
        EXPECT_NE(mixer.Play(Constant(0)), 0u);
    // With the voices all in use a new sound is refused with a warning; no playing one is cut off
    // for it.
    EXPECT_EQ(mixer.Play(Constant(0)), 0u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "voices busy"));
}

// A game without a sound device still moves its voices on, so finished sounds free their voices
// instead of filling all of them.
TEST(AudioMixer, AdvancingEndsOneShotsAndWrapsLoopsWithoutADevice) {
    AudioMixer mixer;
    const VoiceId shot = mixer.Play(Constant(0.5f, 100));
    const VoiceId loop = mixer.Play(Constant(0.25f, 100), 1, true);
    // One frame short of the clip's 100, so the next single frame must end it.
    mixer.Advance(99);
    EXPECT_TRUE(mixer.IsPlaying(shot));
    mixer.Advance(1);
    EXPECT_FALSE(mixer.IsPlaying(shot));
    // Ten whole runs of the loop in one call, which must wrap and not end the voice.
    mixer.Advance(1000);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_EQ(mixer.VoiceCount(), 1);
    // Starts three times as many sounds as there are voices. Each ends within its own Advance, so
    // this works only if slots are freed without any rendering, while the loop keeps one of them.
    for (int i = 0; i < 3 * AudioMixer::kMaxVoices; ++i) {
        EXPECT_NE(mixer.Play(Constant(0.5f, 10)), 0u) << i;
        mixer.Advance(10);
    }
}

// Game frames are not whole numbers of sound frames: what a frame leaves over is carried on,
// or sounds would outlast themselves by a frame's fraction every frame.
TEST(AudioMixer, AdvancingByGameTimeCarriesTheFractionOfAFrame) {
    AudioMixer mixer;
    const VoiceId shot = mixer.Play(Constant(0.5f, 100));
    // Ten steps make 99.9 frames, so the 100-frame sound is still playing, and the eleventh takes
    // it past the end. Dropping the fraction would count 9 per step and only 99 after eleven;
    // rounding up would reach 100 after ten and end it too early.
    const double almostTenFrames = 9.99 / mixer.SampleRate();
    for (int i = 0; i < 10; ++i)
        mixer.AdvanceTime(almostTenFrames);
    EXPECT_TRUE(mixer.IsPlaying(shot));
    mixer.AdvanceTime(almostTenFrames);
    EXPECT_FALSE(mixer.IsPlaying(shot));
}

}  // namespace
