// The synthesizer: wave shapes, pitch sweeps, the envelope's shape, clip lengths, seeded noise
// and the clip arithmetic that builds effects out of segments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/synth.h"

using namespace engine;
using namespace engine::synth;

namespace {

// The tests render short clips from tone settings or hand-written samples and compare them sample
// by sample, or through a measure such as sign changes or summed steps. Sample i lies at i / kRate
// seconds, so lengths and offsets written as n / kRate land on whole samples. Most tone tests use
// the flat envelope, which leaves only the wave in the result; the envelope is checked alone first
// and then through a rendered tone.
constexpr float kRate = static_cast<float>(kDefaultSampleRate);
// No attack, decay or release and a sustain of 1, so the level stays full for the whole tone.
constexpr Envelope kFlat{0, 0, 1, 0};

// Counts sign changes between neighbours within [from, to), with zero taken as positive. A sine
// changes sign twice per cycle, so the count is about twice the pitch times the seconds.
int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

struct WaveCase {
    const char* name;
    Wave wave;
    std::vector<float> quarterCycle;  // samples at phase 0, 1/4, 1/2, 3/4
};

TEST(Synth, WaveShapesOverOneCycle) {
    for (const WaveCase& c : std::vector<WaveCase>{{"sine", Wave::Sine, {0, 1, 0, -1}},
                                                   {"square", Wave::Square, {1, 1, -1, -1}},
                                                   {"triangle", Wave::Triangle, {-1, 0, 1, 0}},
                                                   {"saw", Wave::Saw, {-1, -0.5f, 0, 0.5f}}}) {
        SCOPED_TRACE(c.name);
        // A quarter of the rate puts the samples of a cycle on exact quarter phases.
        AudioClip clip = Render({c.wave, 8 / kRate, kRate / 4, kRate / 4, 1.0f, kFlat});
        ASSERT_EQ(clip.Frames(), 8);
        // Eight frames make two cycles, and the modulo checks that the second repeats the first.
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(clip.samples[i], c.quarterCycle[i % 4], 1e-5f) << i;
    }
}

TEST(Synth, ToneHasItsPitchAndSweepsFromStartToEnd) {
    AudioClip steady = Render({Wave::Sine, 1.0f, 441, 441, 1, kFlat});
    EXPECT_NEAR(ZeroCrossings(steady.samples, 0, steady.samples.size()), 2 * 441, 2);

    AudioClip rising = Render({Wave::Sine, 1.0f, 200, 800, 1, kFlat});
    const std::size_t tenth = rising.samples.size() / 10;
    const int low = ZeroCrossings(rising.samples, 0, tenth);
    const int high =
        ZeroCrossings(rising.samples, rising.samples.size() - tenth, rising.samples.size());
    // The sweep covers a factor of 4, so a tenth of it raises the pitch by 4^0.1, about 1.149. The
    // square root of that is the 1.07 used here, giving about 42.8 crossings at the start and
    // 149.5 at the end.
    EXPECT_NEAR(low, 2 * 200 * 0.1 * 1.07, 6);  // geometric mean of the first tenth's pitch
    EXPECT_NEAR(high, 2 * 800 * 0.1 / 1.07, 6);
}

struct EnvelopeCase {
    float t;
    float expected;
};

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
    // The attack ends at 0.1 and the decay at 0.3, and the release starts at 1.0 - 0.4 = 0.6.
    // Halfway through the decay, at 0.2, the level is 0.75; halfway through the release, at 0.8,
    // it is 0.25.
    const Envelope e{0.1f, 0.2f, 0.5f, 0.4f};
    const float seconds = 1.0f;
    for (const EnvelopeCase& c : std::vector<EnvelopeCase>{{-0.1f, 0},
                                                           {0, 0},
                                                           {0.05f, 0.5f},
                                                           {0.1f, 1},
                                                           {0.2f, 0.75f},
                                                           {0.3f, 0.5f},
                                                           {0.6f, 0.5f},
                                                           {0.8f, 0.25f},
                                                           {1.0f, 0},
                                                           {1.1f, 0}}) {
        EXPECT_NEAR(EnvelopeAt(e, c.t, seconds), c.expected, 1e-5f) << "t=" << c.t;
    }
    EXPECT_FLOAT_EQ(EnvelopeAt({0, 0.5f, 0.2f, 0}, 0, 1), 1);  // no attack starts at full level
    EXPECT_FLOAT_EQ(EnvelopeAt({0.1f, 0, 0.2f, 0}, 0.1f, 1), 0.2f);  // no decay drops at once
}

TEST(Synth, RenderedToneFollowsTheEnvelopeAndVolume) {
    const Tone tone{Wave::Square, 0.5f, 300, 300, 0.8f, {0.05f, 0.1f, 0.6f, 0.2f}};
    AudioClip clip = Render(tone);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A square wave has magnitude 1 at each sample, so its absolute value shows volume times
        // envelope directly. ASSERT stops at the first mismatch instead of reporting thousands of
        // samples.
        ASSERT_NEAR(std::fabs(clip.samples[i]), 0.8f * EnvelopeAt(tone.envelope, t, 0.5f), 1e-5f)
            << "sample " << i;
    }
}

struct LengthCase {
    float seconds;
    int frames;
};

TEST(Synth, LengthComesFromSecondsWithinLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero, negative and NaN lengths give an empty clip, and huge ones are cut to 60 seconds,
    // which bounds the memory a bad setting can take.
    for (const LengthCase& c : std::vector<LengthCase>{
             {0.25f, 11025}, {1.0f, 44100}, {0, 0}, {-1, 0}, {nan, 0}, {1e9f, 60 * 44100}}) {
        Tone tone;
        tone.seconds = c.seconds;
        EXPECT_EQ(Render(tone).Frames(), c.frames) << c.seconds;
        EXPECT_EQ(Silence(c.seconds).Frames(), c.frames) << c.seconds;
    }
}

TEST(Synth, OutOfRangeSettingsStillMakeFiniteSound) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Tone tone :
         {Tone{Wave::Sine, 0.1f, nan, 1e9f, 1, kFlat}, Tone{Wave::Noise, 0.1f, -5, 0, 1, kFlat},
          Tone{Wave::Saw, 0.1f, 440, 440, 1, {nan, -1, 7, nan}}}) {
        // The loop binds to a member of the temporary clip, which keeps the whole clip alive until
        // the loop ends.
        for (float s : Render(tone).samples)
            ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1);
    }
}

TEST(Synth, NoiseRepeatsForASeedAndItsCutOffSmoothsIt) {
    auto noise = [](std::uint32_t seed, float hz) {
        return Render({Wave::Noise, 0.2f, hz, hz, 1, kFlat, seed}).samples;
    };
    EXPECT_EQ(noise(7, 20000), noise(7, 20000));
    EXPECT_NE(noise(7, 20000), noise(8, 20000));
    // Adds up the steps between neighbouring samples. For the same seed and length, a lower
    // cut-off should give smaller steps and so a smaller sum.
    auto roughness = [](const std::vector<float>& s) {
        float sum = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            sum += std::fabs(s[i] - s[i - 1]);
        return sum;
    };
    EXPECT_LT(roughness(noise(7, 200)), roughness(noise(7, 20000)) / 10);
}

TEST(Synth, ConcatPlacesPartsInOrder) {
    AudioClip a{"a", {0.1f, 0.2f}}, b{"b", {0.3f}};
    // One sample period of silence is exactly one zero sample, the third value expected below.
    AudioClip joined = Concat({a, Silence(1 / kRate), b}, "joined");
    EXPECT_EQ(joined.name, "joined");
    EXPECT_EQ(joined.samples, (std::vector<float>{0.1f, 0.2f, 0, 0.3f}));
}

TEST(Synth, MixSumsLayersAtTheirOffsetsUntilTheLastEnds) {
    AudioClip a{"a", {0.1f, 0.2f, 0.3f}}, b{"b", {0.5f, 0.5f}};
    // An offset of 2 / kRate puts b's first sample on a's third, giving 0.3 + 0.5 * 0.5, and b's
    // second sample then sounds alone. The null layer is skipped, and its offset of 9 seconds does
    // not lengthen the result.
    AudioClip mixed = Mix({{&a, 0, 1}, {&b, 2 / kRate, 0.5f}, {nullptr, 9, 1}}, "mixed");
    const std::vector<float> expected{0.1f, 0.2f, 0.3f + 0.25f, 0.25f};
    ASSERT_EQ(mixed.Frames(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(mixed.samples[i], expected[i]);
}

TEST(Synth, NormalizeScalesTheLoudestSampleToThePeak) {
    // The loudest sample is found by magnitude, here -0.4, so the gain is 0.8 / 0.4 = 2 and the
    // signs are kept.
    AudioClip loud = Normalize({"x", {0.1f, -0.4f, 0.2f}}, 0.8f);
    EXPECT_EQ(loud.samples, (std::vector<float>{0.2f, -0.8f, 0.4f}));
    // Silence has no peak to divide by and has to come back unchanged.
    EXPECT_EQ(Normalize(Silence(0.01f)).samples, Silence(0.01f).samples);
}

TEST(Synth, NoteHzIsEqualTemperedFromA4) {
    EXPECT_FLOAT_EQ(NoteHz(0), 440);
    EXPECT_FLOAT_EQ(NoteHz(12), 880);
    EXPECT_FLOAT_EQ(NoteHz(-12), 220);
    // The argument counts semitones, so this is 440 * 2^(-9/12).
    EXPECT_NEAR(NoteHz(-9), 261.626f, 0.01f);  // middle C
}

}  // namespace
