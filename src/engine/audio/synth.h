// Builds the game's sound effects and music from code: swept tones and filtered noise shaped by
// an envelope, then laid end to end or on top of each other. Every function is pure and
// deterministic (noise comes from a seed), so a clip is the same on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

// Noise is white noise through a low-pass filter whose cut-off follows the tone's frequency.
enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Times in seconds. The level rises 0 -> 1 over `attack`, falls to `sustain` over `decay`, holds,
// and fades to 0 over the last `release` seconds of the tone.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float seconds = 0.2f;
    float startHz = 440.0f;
    float endHz = 440.0f;  // the pitch slides exponentially from startHz to endHz
    float volume = 0.5f;
    Envelope envelope;
    std::uint32_t seed = 1;  // for Wave::Noise
};

// Longest tone or silence, and latest layer start in a mix; longer requests are cut to this.
inline constexpr float kMaxSynthSeconds = 60.0f;

// The frequency of the note `semitones` above (or below) A4 = 440 Hz.
float NoteHz(int semitones);
// The envelope's level `t` seconds into a tone of `seconds`.
float EnvelopeAt(const Envelope& envelope, float t, float seconds);

AudioClip Render(const Tone& tone, std::string name = "tone");
AudioClip Silence(float seconds, std::string name = "silence");
// The clips one after another. Parts are taken to be at the synthesizer's rate, like every
// clip made here.
AudioClip Concat(const std::vector<AudioClip>& parts, std::string name);

// A clip placed `at` seconds into a mix, scaled by `gain`.
struct Layer {
    const AudioClip* clip = nullptr;
    float at = 0.0f;
    float gain = 1.0f;
};
// The layers summed; the result lasts until the last layer ends.
AudioClip Mix(const std::vector<Layer>& layers, std::string name);
// The clip scaled so that its loudest sample reaches `peak` (a silent clip stays silent).
AudioClip Normalize(AudioClip clip, float peak = 0.9f);

}  // namespace engine::synth
