// The mixer's voice list, its render loop and the limiter on its sum. Voices live in a fixed
// array so that the device thread's Render never touches the heap; removal swaps the last voice
// into the gap.
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine {
namespace {

// Volumes are plain gains; anything negative or not finite is silence.
float SafeGain(float v) {
    // There is no upper bound here: a gain above 1 passes, and the limiter deals with the sum.
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}

// A NaN or infinity (from a damaged clip) becomes silence rather than reaching the device.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

// Zero and negative rates become kMinRate, so a voice moves forward and its position can't drop
// below 0, which SampleAt relies on.
float SafeRate(float rate) {
    return std::isfinite(rate) ? std::clamp(rate, AudioMixer::kMinRate, AudioMixer::kMaxRate)
                               : 1.0f;
}

// The limiter's gain comes back to full over about this long after a loud moment.
constexpr double kLimiterReleaseSeconds = 0.25;

// Linear interpolation between neighbouring samples; past the end a one-shot fades to 0 and a
// loop continues at its start.
float SampleAt(const std::vector<float>& s, double position, bool loop) {
    // The position must lie in 0..size, end excluded; MixVoice sees to that before the call.
    // Position 2.25 gives s[2] plus a quarter of the way to s[3].
    const auto i = static_cast<std::size_t>(position);
    const float frac = static_cast<float>(position - static_cast<double>(i));
    if (frac == 0.0f) return s[i];
    const float next = i + 1 < s.size() ? s[i + 1] : (loop ? s[0] : 0.0f);
    return s[i] + (next - s[i]) * frac;
}

}  // namespace

// At 44100 Hz the release share is about 1/11025 per frame, so after 0.25 seconds some 37% of the
// missing gain is left. It reads sampleRate_, which is declared earlier and therefore set by then.
AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      limiterRelease_(
          static_cast<float>(1 - std::exp(-1 / (kLimiterReleaseSeconds * sampleRate_)))) {}

VoiceId AudioMixer::Play(AudioClipPtr clip, float volume, bool loop, float rate) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    // Copied now because the clip pointer is moved into the voice before the count at the end
    // needs the name.
    const std::string name = clip->name;
    VoiceId id = 0;
    {
        std::lock_guard lock(mutex_);
        // Emptying the retired list before adding a voice keeps voices and retired clips together
        // within kMaxVoices, so Render can't overrun retired_.
        ReleaseRetired();
        const int slot = SlotFor(clip.get());
        if (slot < 0) {
            Log::Warning("audio: all " + std::to_string(kMaxVoices) + " voices busy, '" + name +
                         "' not played");
            return 0;
        }
        // A slot equal to the count is a free one at the end; a smaller one is a takeover, and the
        // count stays.
        if (slot == voiceCount_) ++voiceCount_;
        Voice& v = voices_[slot];
        v.id = id = nextId_++;
        // The counter skips 0 when it wraps, since 0 means no voice.
        if (nextId_ == 0) nextId_ = 1;
        // A 22050 Hz clip on a 44100 Hz mixer at rate 2 steps 0.5 * 2 = 1 clip frame per output
        // frame.
        v.step = static_cast<double>(clip->sampleRate) / sampleRate_ * SafeRate(rate);
        v.clip = std::move(clip);  // a taken-over voice held the same clip: nothing is freed
        v.position = 0;
        v.volume = SafeGain(volume);
        v.loop = loop;
        v.started = ++starts_;
    }
    ++played_[name];
    return id;
}

// The per-clip limit is tested first, so a clip at its limit can restart even when all slots are
// taken. The voice taken over gets a new id, which makes its old id stale. The caller holds the
// lock.
int AudioMixer::SlotFor(const AudioClip* clip) const {
    int same = 0, longest = -1;
    for (int i = 0; i < voiceCount_; ++i) {
        if (voices_[i].clip.get() != clip) continue;
        ++same;
        if (longest < 0 || voices_[i].started < voices_[longest].started) longest = i;
    }
    if (same >= kMaxVoicesPerClip) return longest;
    return voiceCount_ < kMaxVoices ? voiceCount_ : -1;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    ReleaseRetired();
    if (int i = Find(id); i >= 0) RemoveAt(i);
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    ReleaseRetired();
    while (voiceCount_ > 0)
        RemoveAt(voiceCount_ - 1);
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) >= 0;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (int i = Find(id); i >= 0) voices_[i].volume = SafeGain(volume);
}

// A voice whose loop is turned off plays on to the clip's end and is then removed.
void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (int i = Find(id); i >= 0) voices_[i].loop = loop;
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voiceCount_;
}

void AudioMixer::SetMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
}

bool AudioMixer::Muted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::min(SafeGain(volume), 1.0f);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void AudioMixer::Render(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    {
        std::lock_guard lock(mutex_);
        const float gain = muted_ ? 0.0f : masterVolume_;
        // Walking backwards matters: RemoveAt moves the last voice into the gap, and that one has
        // already been mixed.
        for (int i = voiceCount_ - 1; i >= 0; --i) {
            if (MixVoice(voices_[i], gain, out, frames)) continue;
            // Moving the pointer out leaves the voice without a clip, so RemoveAt has nothing to
            // free on this thread.
            retired_[retiredCount_++] = std::move(voices_[i].clip);
            RemoveAt(i);
        }
        // Runs with no voices too, so the gain also recovers during silence.
        LimitPeaks(out, frames);
    }
}

void AudioMixer::LimitPeaks(float* out, int frames) {
    for (int f = 0; f < frames; ++f) {
        float& left = out[2 * f];
        float& right = out[2 * f + 1];
        // Cleaned before the peak is taken: an infinite peak would push the gain to 0 and turn the
        // sample into NaN.
        left = Finite(left);
        right = Finite(right);
        limiterGain_ += (1 - limiterGain_) * limiterRelease_;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // From a gain of 1, a peak of 1.8 sets the gain to 0.5 and the output to 0.9. Both
        // channels share the gain, which keeps their balance.
        if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
        left *= limiterGain_;
        right *= limiterGain_;
    }
}

void AudioMixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    for (int i = voiceCount_ - 1; i >= 0; --i) {
        Voice& voice = voices_[i];
        const auto length = static_cast<double>(voice.clip->samples.size());
        voice.position += voice.step * frames;
        if (voice.position < length) continue;
        if (voice.loop) {
            // One step may cover several runs: position 250 in a clip of 100 samples becomes 50.
            // Play refuses empty clips, so the length is not 0.
            voice.position = std::fmod(voice.position, length);
            continue;
        }
        retired_[retiredCount_++] = std::move(voice.clip);
        RemoveAt(i);
    }
    ReleaseRetired();
}

// At 44100 Hz, calls of 0.0001 seconds are 4.41 frames each: the first two advance 4 and the third
// 5. The negated test also turns NaN away.
void AudioMixer::AdvanceTime(double seconds) {
    if (!(seconds > 0)) return;
    framesOwed_ += seconds * sampleRate_;
    const int frames = static_cast<int>(framesOwed_);
    framesOwed_ -= frames;
    Advance(frames);
}

bool AudioMixer::MixVoice(Voice& voice, float gain, float* out, int frames) {
    const std::vector<float>& samples = voice.clip->samples;
    const auto length = static_cast<double>(samples.size());
    const float g = gain * voice.volume;
    for (int f = 0; f < frames; ++f) {
        if (voice.position >= length) {
            if (!voice.loop) return false;
            voice.position = std::fmod(voice.position, length);
        }
        const float value = SampleAt(samples, voice.position, voice.loop) * g;
        out[2 * f] += value;
        out[2 * f + 1] += value;
        voice.position += voice.step;
    }
    // Reports the end in the same block that used the last sample, so the voice doesn't linger
    // until the next Render.
    return voice.loop || voice.position < length;
}

int AudioMixer::Find(VoiceId id) const {
    if (id == 0) return -1;
    for (int i = 0; i < voiceCount_; ++i) {
        if (voices_[i].id == id) return i;
    }
    return -1;
}

// Keeps the live voices at the front but not in start order, which is why SlotFor compares
// `started`. Resetting the last slot drops its clip reference.
void AudioMixer::RemoveAt(int index) {
    const int last = --voiceCount_;
    if (index != last) voices_[index] = std::move(voices_[last]);
    voices_[last] = Voice{};
}

// Call with the lock held and not from Render, since dropping the last reference frees the clip.
void AudioMixer::ReleaseRetired() {
    while (retiredCount_ > 0)
        retired_[--retiredCount_].reset();
}

}  // namespace engine
