// Oscillators, the envelope and the clip arithmetic of the synthesizer. Everything runs at
// kDefaultSampleRate; out-of-range settings (negative times, NaN, frequencies beyond what the
// rate can carry) are pulled into range instead of failing.
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine::synth {
namespace {

constexpr float kRate = static_cast<float>(kDefaultSampleRate);

// Infinity counts as invalid too, so an infinite duration becomes 0 and not the maximum.
float NonNegative(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}

// The cap is applied before rounding, so a request for 100 seconds yields the frames of 60 and the
// conversion to an integer stays in range.
std::size_t FramesFor(float seconds) {
    return static_cast<std::size_t>(
        std::lround(std::min(NonNegative(seconds), kMaxSynthSeconds) * kRate));
}

// The floor of 1 Hz keeps Render's division by the start frequency away from zero; the ceiling is
// half the sample rate, the highest frequency the samples can represent. NaN and infinity become
// 440 Hz.
float AudibleHz(float hz) {
    return std::isfinite(hz) ? Mathf::Clamp(hz, 1.0f, kRate / 2) : 440.0f;
}

// One wave cycle per unit of phase; noise is filtered white noise from a xorshift generator.
class Oscillator {
public:
    // A xorshift state of 0 would stay 0 forever, so seed 0 is replaced by a non-zero constant.
    Oscillator(Wave wave, std::uint32_t seed)
        : wave_(wave), state_(seed != 0 ? seed : 0x9E3779B9u) {}

    // The value is taken before the phase advances, so the first sample is the wave at phase 0: 0
    // for a sine, -1 for a triangle or saw. Keeping only the fractional part holds the phase
    // within one cycle, and its precision does not fade over a long tone.
    float Next(float hz) {
        const float value = wave_ == Wave::Noise ? Noise(hz) : Shape(phase_);
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return value;
    }

private:
    float Shape(float p) const {
        switch (wave_) {
            case Wave::Sine:
                return std::sin(2 * Mathf::PI * p);
            case Wave::Square:
                return p < 0.5f ? 1.0f : -1.0f;
            case Wave::Triangle:
                // Rises from -1 at phase 0 to 1 at 0.5 and falls back: phase 0.25 and 0.75 both
                // give 0.
                return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
            case Wave::Saw:
                return 2 * p - 1;
            case Wave::Noise:
                break;
        }
        return 0.0f;
    }

    float Noise(float cutoffHz) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly and map to -1 up to just below 1: 0 gives -1, and
        // 2^23 gives 0.
        const float white = static_cast<float>(state_ >> 8) / static_cast<float>(1 << 23) - 1.0f;
        // Share of the distance to the new white sample covered in one step. At the highest
        // cut-off, half the rate, it is 1 - exp(-pi), about 0.96, so nearly all noise passes; a
        // low cut-off gives a small share and a duller, quieter sound.
        const float a = 1.0f - std::exp(-2 * Mathf::PI * cutoffHz / kRate);
        filtered_ += a * (white - filtered_);
        return filtered_;
    }

    Wave wave_;
    std::uint32_t state_;
    float phase_ = 0;
    float filtered_ = 0;
};

}  // namespace

// Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz.
float NoteHz(int semitones) {
    return 440.0f * std::exp2(static_cast<float>(semitones) / 12.0f);
}

// With the default envelope and a 0.2 second tone, t = 0.03 is halfway through the decay and gives
// 0.85; t = 0.175 is halfway through the release and gives 0.7 * 0.5 = 0.35. A zero attack, decay
// or release fails its comparison, so none of them is ever a zero divisor.
float EnvelopeAt(const Envelope& envelope, float t, float seconds) {
    // Written as a negated range test so that a NaN time also returns 0.
    if (!(t >= 0 && t <= seconds)) return 0.0f;
    const float attack = NonNegative(envelope.attack);
    const float decay = NonNegative(envelope.decay);
    const float release = NonNegative(envelope.release);
    const float sustain = Mathf::Clamp01(NonNegative(envelope.sustain));
    float level = sustain;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 + (sustain - 1) * (t - attack) / decay;
    }
    const float left = seconds - t;
    // The release multiplies whatever level was reached, so a tone too short for its attack and
    // decay still fades out without a jump.
    if (left < release) level *= left / release;
    return level;
}

AudioClip Render(const Tone& tone, std::string name) {
    AudioClip clip{std::move(name), std::vector<float>(FramesFor(tone.seconds)),
                   kDefaultSampleRate};
    // Taken from the built clip and not from the tone, so a duration cut to the maximum still has
    // its release at the real end.
    const float seconds = clip.Length();
    const float startHz = AudibleHz(tone.startHz);
    const float ratio = AudibleHz(tone.endHz) / startHz;
    const float volume = NonNegative(tone.volume);
    Oscillator oscillator(tone.wave, tone.seed);
    // Most tones hold one pitch; skipping the power for them halves the sounds' building at start.
    const bool sweeps = ratio != 1.0f;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Equal times give equal pitch ratios: from 440 to 880 Hz the midpoint is about 622 Hz,
        // not 660. An empty clip never enters the loop, so the division by its length is not
        // reached.
        const float hz = sweeps ? startHz * std::pow(ratio, t / seconds) : startHz;
        clip.samples[i] = oscillator.Next(hz) * EnvelopeAt(tone.envelope, t, seconds) * volume;
    }
    return clip;
}

AudioClip Silence(float seconds, std::string name) {
    return {std::move(name), std::vector<float>(FramesFor(seconds)), kDefaultSampleRate};
}

AudioClip Concat(const std::vector<AudioClip>& parts, std::string name) {
    AudioClip clip{std::move(name), {}, kDefaultSampleRate};
    for (const AudioClip& part : parts) {
        clip.samples.insert(clip.samples.end(), part.samples.begin(), part.samples.end());
    }
    return clip;
}

AudioClip Mix(const std::vector<Layer>& layers, std::string name) {
    AudioClip clip{std::move(name), {}, kDefaultSampleRate};
    for (const Layer& layer : layers) {
        if (!layer.clip) continue;
        const std::size_t start = FramesFor(layer.at);
        const std::vector<float>& in = layer.clip->samples;
        // The mix only grows, and resize fills new samples with zero, so layers may come in any
        // order, overlap or leave silent gaps.
        if (clip.samples.size() < start + in.size()) clip.samples.resize(start + in.size());
        const float gain = NonNegative(layer.gain);
        for (std::size_t i = 0; i < in.size(); ++i)
            clip.samples[start + i] += in[i] * gain;
    }
    return clip;
}

// Scales up as well as down: a loudest sample of 0.3 with peak 0.9 multiplies everything by 3. A
// clip that is empty, silent or has an infinite sample is returned unchanged.
AudioClip Normalize(AudioClip clip, float peak) {
    float loudest = 0;
    for (float s : clip.samples)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0 && std::isfinite(loudest)) {
        const float scale = NonNegative(peak) / loudest;
        for (float& s : clip.samples)
            s *= scale;
    }
    return clip;
}

}  // namespace engine::synth
