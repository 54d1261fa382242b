// All the game's sound: a looping background source and two one-shot sources (buttons and
// effects), each on its own child object. Sounds are chosen by SoundType from the configured
// sound table; the first row of a type wins and a type without a row plays nothing. The game's
// events cue their effects here: a coin's chime climbs in a quick run of coins.
#pragma once

#include <map>

#include "core/enums.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/pitch_run.h"
#include "engine/scene/component.h"

class AudioManager : public engine::Component {
public:
    using SoundType = AudioSpace::SoundType;

    void Awake() override;

    // The effect of a game event, on the world's audio manager. A repeat of one effect sooner
    // than kCueGap after the last is left out: it would only add loudness.
    static void Cue(const engine::World& world, SoundType soundType);
    // A button's or an effect's sound on the world's audio manager.
    static void Button(const engine::World& world, SoundType soundType);
    static void Effect(const engine::World& world, SoundType soundType);
    static constexpr double kCueGap = 0.06;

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
    void PlayCue(SoundType soundType);

    engine::Ref<engine::AudioSource> bgAudio;
    engine::Ref<engine::AudioSource> btnAudio;
    engine::Ref<engine::AudioSource> effectAudio;
    std::map<SoundType, double> lastCue_;  // game time
    // A semitone higher for each coin within a third of a second of the last, up to an octave.
    engine::PitchRun coinRun_{1, 12, 0.35};
};
