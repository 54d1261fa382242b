// AudioSource: keeps the ids of its voices in the world's mixer and forwards its settings to
// them. A source that never played does not create the world's AudioSystem.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// The result can be null only when `create` is false, so Play and PlayOneShot dereference it
// unchecked while the other callers test it first.
AudioMixer* AudioSource::Mixer(bool create) const {
    if (create) return &world().Service<AudioSystem>().mixer();
    AudioSystem* system = world().FindService<AudioSystem>();
    return system ? &system->mixer() : nullptr;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    if (AudioMixer* mixer = Mixer(false)) mixer->Stop(main_);
    main_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioMixer* mixer = Mixer(false)) mixer->SetLoop(main_, loop);
}

void AudioSource::SetVolume(float volume) {
    // Infinity and NaN both become 0, so an infinite volume gives silence and not full level.
    volume_ = std::isfinite(volume) ? Mathf::Clamp01(volume) : 0.0f;
    UpdateVolumes();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    UpdateVolumes();
}

void AudioSource::UpdateVolumes() {
    AudioMixer* mixer = Mixer(false);
    if (!mixer) return;
    mixer->SetVolume(main_, Gain(1));
    // Each shot keeps its own scale, so its level can be rebuilt after any change: volume 0.5 and
    // scale 0.8 give 0.4, mute gives 0, and unmuting gives 0.4 again.
    for (const OneShot& shot : oneShots_)
        mixer->SetVolume(shot.id, Gain(shot.scale));
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().Name() + "': cannot play while disabled");
        return;
    }
    AudioMixer& mixer = *Mixer(true);
    // The old voice must be stopped before its id is overwritten, or nothing here could stop it
    // later.
    mixer.Stop(main_);
    main_ = mixer.Play(clip_, Gain(1), loop_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale, float rate) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().Name() + "': cannot play while disabled");
        return;
    }
    AudioMixer& mixer = *Mixer(true);
    // Finished shots leave the list here, so it does not grow with every shot ever played.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer.IsPlaying(shot.id); });
    // Only the lower end is bounded: a scale of 2 at volume 0.5 gives a gain of 1.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    // An id of 0 means that no voice started, so there is nothing to track.
    if (VoiceId id = mixer.Play(std::move(clip), Gain(scale), false, rate))
        oneShots_.push_back({id, scale});
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Mixer(false)) {
        mixer->Stop(main_);
        for (const OneShot& shot : oneShots_)
            mixer->Stop(shot.id);
    }
    main_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioMixer* mixer = Mixer(false);
    if (!mixer) return false;
    return mixer->IsPlaying(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return mixer->IsPlaying(shot.id); });
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
