// Mixes playing voices (a clip, a read position, a volume, a rate, a loop flag) into interleaved
// stereo floats, limited so that a crowd of sounds gets quieter instead of clipping. The audio
// device calls Render from its own thread while the game starts and stops voices, so every member
// takes the mixer's lock; Render neither allocates nor frees memory.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// 0 is never a voice; a stale id is harmless in every call.
using VoiceId = std::uint32_t;

class AudioMixer {
public:
    static constexpr int kMaxVoices = 64;
    // A clip started again while this many voices play it takes over the one that has played
    // longest: fifty coins at once sound like a few, not fifty times as loud.
    static constexpr int kMaxVoicesPerClip = 4;
    // The loudest sample Render writes, a little below full scale.
    static constexpr float kCeiling = 0.9f;
    // Playback rates beyond these are pulled in; 2 is an octave up.
    static constexpr float kMinRate = 0.25f, kMaxRate = 4.0f;

    explicit AudioMixer(int sampleRate = kDefaultSampleRate);

    // Starts a voice at the clip's beginning, `rate` times as fast (and as high); 0 when the
    // clip is empty or every voice is busy.
    VoiceId Play(AudioClipPtr clip, float volume = 1.0f, bool loop = false, float rate = 1.0f);
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);
    int VoiceCount() const;

    // Muted voices keep advancing, so unmuting resumes them where they would be.
    void SetMuted(bool muted);
    bool Muted() const;
    void SetMasterVolume(float volume);  // clamped to 0..1
    float MasterVolume() const;
    int SampleRate() const { return sampleRate_; }
    // How many voices each clip name has started since the mixer was made (game thread only).
    const std::map<std::string, int>& Played() const { return played_; }

    // Writes `frames` stereo frames (2 * frames floats), no sample louder than kCeiling.
    // One-shot voices that reach their clip's end are removed.
    void Render(float* out, int frames);
    // Moves every voice on by `frames` as a device that throws the sound away would: for a
    // game without a sound device, whose one-shot voices must still end on time.
    void Advance(int frames);
    // Advance by `seconds` of game time, carrying the part of a frame left over to the next call.
    void AdvanceTime(double seconds);

private:
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        double position = 0;  // in clip frames
        double step = 1;      // clip frames per output frame
        float volume = 1;
        bool loop = false;
        std::uint64_t started = 0;  // start order: the smallest has played longest
    };

    int Find(VoiceId id) const;
    // The voice a new voice of `clip` takes: a free one, the clip's longest-playing one once it
    // has kMaxVoicesPerClip, or -1 when every voice is busy.
    int SlotFor(const AudioClip* clip) const;
    void RemoveAt(int index);
    void ReleaseRetired();
    // Adds the voice into `out`; false once a one-shot voice has run out.
    static bool MixVoice(Voice& voice, float gain, float* out, int frames);
    // Turns a sum above kCeiling down at once and lets the gain recover slowly afterwards.
    void LimitPeaks(float* out, int frames);

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_;
    int voiceCount_ = 0;
    // Clips of voices that ended inside Render; dropped on the game's thread so that the
    // device thread never frees a clip.
    std::array<AudioClipPtr, kMaxVoices> retired_;
    int retiredCount_ = 0;
    VoiceId nextId_ = 1;
    std::uint64_t starts_ = 0;
    double framesOwed_ = 0;  // of AdvanceTime, less than one; only the game thread advances
    float masterVolume_ = 1;
    bool muted_ = false;
    float limiterGain_ = 1;
    float limiterRelease_;  // share of the way back to full gain per frame
    std::map<std::string, int> played_;
};

}  // namespace engine
