// All the game's sound: a looping background source and two one-shot sources (buttons and
// effects), each on its own child object. Sounds are chosen by SoundType from the configured
// sound table; the first row of a type wins and a type without a row plays nothing.
#pragma once

#include "core/base_manager.h"
#include "core/enums.h"
#include "engine/audio/audio_source.h"

class AudioManager : public BaseManager<AudioManager> {
public:
    using SoundType = AudioSpace::SoundType;

    void Awake() override;

    // Replaces the background track and starts it from the beginning.
    void PlayBgAudio(SoundType soundType);
    void PlayBtnAudio(SoundType soundType);
    void PlayEffectAudio(SoundType soundType);
    // Plays the sound once on `audioSource`, over whatever it already plays.
    void AudioPlay(engine::AudioSource* audioSource, SoundType soundType);
    engine::AudioClipPtr GetAudio(SoundType audioType) const;
    // The volume of all three sources: 0 silent, 1 full.
    void AudioMute(float val);

private:
    engine::AudioSource* AddSource(const char* name, bool loop, bool playOnAwake);

    engine::Ref<engine::AudioSource> bgAudio;
    engine::Ref<engine::AudioSource> btnAudio;
    engine::Ref<engine::AudioSource> effectAudio;
};
