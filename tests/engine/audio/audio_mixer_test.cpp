// The mixer's arithmetic: voices summed and limited, loops wrapping, one-shots removed at their
// end, gains from the voice, the master volume and mute, clips at another rate or played faster,
// and a burst of one loud sound that never clips.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/pitch_run.h"
#include "engine/audio/synth.h"
#include "engine/log/log.h"
#include "render_probe.h"

using namespace engine;
using namespace audio_test;

namespace {

// Drives an AudioMixer directly and checks the samples it renders and the voices it still holds.
// Each RenderLeft or Advance call moves the mixer on by the frames it asks for, so successive
// calls in one test continue a single timeline and expected samples depend on what ran before.
// Each test builds its own mixer, so voices, mute and master volume do not carry over; the log is
// shared and is cleared by the test that reads it. The case structs feed tables whose row name
// SCOPED_TRACE prints on a failure.
struct SumCase {
    const char* name;
    float a, volumeA, b, volumeB;
    float expected;
};

// The limit is 0.9 on either side: 0.8 + 0.7 = 1.5 comes out as 0.9, while a sum of 0.75 passes
// unchanged. A NaN or negative volume counts as silence, so neither voice of the last row is heard
// and no NaN reaches the sum.
TEST(AudioMixer, OverlappingVoicesAddAndAreLimited) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const SumCase& c : std::vector<SumCase>{{"sum", 0.25f, 1, 0.5f, 1, 0.75f},
                                                 {"cancel", 0.5f, 1, -0.5f, 1, 0.0f},
                                                 {"voice volume", 0.5f, 0.5f, 0.5f, 1, 0.75f},
                                                 {"limit high", 0.8f, 1, 0.7f, 1, 0.9f},
                                                 {"limit low", -0.8f, 1, -0.7f, 1, -0.9f},
                                                 {"bad volume", 0.5f, nan, 0.25f, -1, 0.0f}}) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer;
        mixer.Play(Constant(c.a), c.volumeA);
        mixer.Play(Constant(c.b), c.volumeB);
        ExpectSamples(RenderLeft(mixer, 4), std::vector<float>(4, c.expected));
    }
}

// The second voice starts two frames into the first, so frames three and four hold both: 0.3 +
// 0.1, then 0.4 + 0.2. The second keeps its own position and plays 0.3 and 0.4 alone before
// silence.
TEST(AudioMixer, OneShotsStartedAtDifferentTimesOverlapAndEndOnTheirOwn) {
    AudioMixer mixer;
    auto ramp = Clip({0.1f, 0.2f, 0.3f, 0.4f});
    VoiceId first = mixer.Play(ramp);
    ExpectSamples(RenderLeft(mixer, 2), {0.1f, 0.2f});
    VoiceId second = mixer.Play(ramp);
    ExpectSamples(RenderLeft(mixer, 2), {0.3f + 0.1f, 0.4f + 0.2f});
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));
    ExpectSamples(RenderLeft(mixer, 4), {0.3f, 0.4f, 0, 0});
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

// Exactly as many frames as the clip has are rendered: the voice must be gone after that render,
// not at the start of the next one.
TEST(AudioMixer, FinishedVoiceIsRemovedInTheRenderThatReachesItsEnd) {
    AudioMixer mixer;
    VoiceId id = mixer.Play(Constant(0.5f, 4));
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
    ExpectSamples(RenderLeft(mixer, 5), {0.3f, 0.1f, 0.2f, 0.3f, 0.1f});
    EXPECT_TRUE(mixer.IsPlaying(id));
    // Seven frames into a three-sample loop the position is 1 (7 mod 3), so ending the loop lets
    // the current pass finish with 0.2 and 0.3 instead of cutting the voice short.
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
    mixer.StopAll();
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

struct GainCase {
    const char* name;
    float master;
    bool muted;
    float expected;  // for a 0.5 voice at volume 0.5
};

// The expected level is 0.5 * 0.5 * master, with master held to 0..1: a master of 3 still gives
// 0.25, and -1 gives 0.
TEST(AudioMixer, MasterVolumeAndMuteScaleEveryVoice) {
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

// Mute silences the output but not the clock: the two muted frames use up 0.1 and 0.2, so sound
// returns at 0.3.
TEST(AudioMixer, MutedVoicesKeepTheirPlace) {
    AudioMixer mixer;
    mixer.SetMuted(true);
    mixer.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f}));
    ExpectSamples(RenderLeft(mixer, 2), {0, 0});
    mixer.SetMuted(false);
    ExpectSamples(RenderLeft(mixer, 2), {0.3f, 0.4f});
}

struct RateCase {
    const char* name;
    int clipRate;
    float playRate;
    std::vector<float> expected;
};

// The step through the clip is clipRate / 44100 * playRate. At 22050 and rate 1 it is 0.5, so
// every second output lies midway between two samples, such as 0.05. A rate of 100 is held to 4:
// samples 0, 4 and 8 are read, then the nine-sample ramp is over.
TEST(AudioMixer, TheClipsRateAndThePlaybackRateSetTheStep) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> ramp{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    for (const RateCase& c : std::vector<RateCase>{
             {"half the rate, interpolated", 22050, 1, {0, 0.05f, 0.1f, 0.15f, 0.2f}},
             {"twice as fast", 44100, 2, {0, 0.2f, 0.4f, 0.6f, 0.8f}},
             {"both", 22050, 2, {0, 0.1f, 0.2f, 0.3f, 0.4f}},
             {"too fast is four times", 44100, 100, {0, 0.4f, 0.8f, 0, 0}},
             {"not a rate is one", 44100, nan, {0, 0.1f, 0.2f, 0.3f, 0.4f}}}) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer(44100);
        mixer.Play(Clip(ramp, c.clipRate), 1, false, c.playRate);
        ExpectSamples(RenderLeft(mixer, 5), c.expected);
    }
}

TEST(AudioMixer, AClipStartedTooOftenTakesOverItsLongestPlayingVoice) {
    AudioMixer mixer;
    auto ramp = Clip({0.1f, 0.2f, 0.3f, 0.4f});
    std::vector<VoiceId> ids;
    // One frame is rendered after each start so that the voices differ in age and ids[0] is the
    // oldest. The ramp lasts four frames, so with a limit of five ids[1] would already have ended
    // by itself and the check on it would fail.
    for (int i = 0; i < AudioMixer::kMaxVoicesPerClip; ++i) {
        ids.push_back(mixer.Play(ramp, 0.1f));
        RenderLeft(mixer, 1);
    }
    const VoiceId other = mixer.Play(Constant(0.5f));
    const VoiceId newest = mixer.Play(ramp, 0.1f);
    EXPECT_FALSE(mixer.IsPlaying(ids[0]));
    for (std::size_t i = 1; i < ids.size(); ++i)
        EXPECT_TRUE(mixer.IsPlaying(ids[i])) << i;
    EXPECT_TRUE(mixer.IsPlaying(newest));
    EXPECT_TRUE(mixer.IsPlaying(other));
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoicesPerClip + 1);
    // Played counts starts by clip name, not living voices. Clip names everything "test", so the
    // constant and the newest ramp both add to the first kMaxVoicesPerClip.
    EXPECT_EQ(mixer.Played().at("test"), AudioMixer::kMaxVoicesPerClip + 2);
}

// Fifty full-scale chimes, one a frame at 60 frames a second and each a step higher, rendered in
// the device's blocks: the sum stays below full scale, stays loud, and a sound after the burst
// plays at its own level again.
TEST(AudioMixer, ABurstOfFiftyLoudSoundsNeverClips) {
    engine::synth::Tone tone;
    tone.seconds = 0.3f;
    tone.startHz = tone.endHz = 1760;
    tone.volume = 1;
    tone.envelope = {0.002f, 0.05f, 1.0f, 0.05f};
    auto chime = std::make_shared<const AudioClip>(engine::synth::Render(tone, "chime"));
    AudioMixer mixer;
    // A semitone per repeat up to twelve: calls a 60th of a second apart never reach the 0.3 s
    // pause, so from the thirteenth chime on the rate stays at 2, an octave up.
    PitchRun run(1, 12, 0.3);
    constexpr int kBlock = 735;  // a 60th of a second
    std::vector<float> stereo(2 * kBlock);
    float peak = 0;
    // The last ten blocks start nothing. The final chime runs at rate 2, so its 0.3 s last 0.15 s,
    // or nine blocks, and no voice is left when the loop ends.
    for (int i = 0; i < 60; ++i) {
        if (i < 50) mixer.Play(chime, 1, false, run.Next(i / 60.0));
        EXPECT_LE(mixer.VoiceCount(), AudioMixer::kMaxVoicesPerClip);
        mixer.Render(stereo.data(), kBlock);
        for (float s : stereo)
            peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.8f);
    EXPECT_EQ(mixer.Played().at("chime"), 50);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    RenderLeft(mixer, mixer.SampleRate());  // a second of quiet
    mixer.Play(Constant(0.5f, 100));
    EXPECT_NEAR(RenderLeft(mixer, 1)[0], 0.5f, 0.005f);
}

TEST(AudioMixer, RejectsWhatCannotPlayAndSilencesDamagedSamples) {
    Log::SetEcho(false);
    Log::Clear();
    AudioMixer mixer;
    EXPECT_EQ(mixer.Play(nullptr), 0u);
    EXPECT_EQ(mixer.Play(Clip({})), 0u);
    EXPECT_EQ(mixer.Play(Clip({0.5f}, 0)), 0u);
    // The damaged sample becomes 0 and the good one after it survives. Rendering both frames also
    // ends this voice, which leaves the mixer empty for the count below.
    mixer.Play(Clip({std::numeric_limits<float>::quiet_NaN(), 0.5f}));
    ExpectSamples(RenderLeft(mixer, 2), {0, 0.5f});
    mixer.Render(nullptr, 16);
    mixer.Render(nullptr, -1);

    // Each Constant call makes a new clip object, so the per-clip limit, which takes over a voice
    // instead of refusing, stays out of the way. With kMaxVoices playing, the next start returns 0
    // and logs a warning.
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
        EXPECT_NE(mixer.Play(Constant(0)), 0u);
    EXPECT_EQ(mixer.Play(Constant(0)), 0u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "voices busy"));
}

// A game without a sound device still moves its voices on, so finished sounds free their voices
// instead of filling all of them.
TEST(AudioMixer, AdvancingEndsOneShotsAndWrapsLoopsWithoutADevice) {
    AudioMixer mixer;
    const VoiceId shot = mixer.Play(Constant(0.5f, 100));
    const VoiceId loop = mixer.Play(Constant(0.25f, 100), 1, true);
    mixer.Advance(99);
    EXPECT_TRUE(mixer.IsPlaying(shot));
    mixer.Advance(1);
    EXPECT_FALSE(mixer.IsPlaying(shot));
    mixer.Advance(1000);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_EQ(mixer.VoiceCount(), 1);
    // Three times as many starts as there are voices: they succeed only if each ten-frame sound
    // gives its voice back, as the loop above still holds one.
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
    // Ten steps make 99.9 frames, just short of the clip's 100, and the eleventh passes it.
    // Dropping the fraction would count 9 a step, only 99 after eleven; rounding up would end the
    // sound at the tenth.
    const double almostTenFrames = 9.99 / mixer.SampleRate();
    for (int i = 0; i < 10; ++i)
        mixer.AdvanceTime(almostTenFrames);
    EXPECT_TRUE(mixer.IsPlaying(shot));
    mixer.AdvanceTime(almostTenFrames);
    EXPECT_FALSE(mixer.IsPlaying(shot));
}

}  // namespace
