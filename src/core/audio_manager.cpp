// The three sources, the sound table lookup and the event cues.
#include "core/audio_manager.h"

#include "core/game_config.h"
#include "core/game_services.h"
#include "engine/scene/world.h"

// Builds three child sources on waking and plays clips looked up by sound type in the world's
// configuration. The static entry points find the world's manager and do nothing when there is
// none. The background source has its clip swapped, while buttons and effects go out as one-shots.
// Cues share the effect source but add a minimum gap per sound type and a changing pitch for
// coins.
void AudioManager::Awake() {
    // The background source keeps the default of starting its clip when enabled.
    bgAudio = AddSource("BgSource", true, true);
    btnAudio = AddSource("BtnSouces", false, false);
    effectAudio = AddSource("EffectSouces", false, false);
}

engine::AudioSource* AudioManager::AddSource(const char* name, bool loop, bool playOnAwake) {
    engine::GameObject* child = world().CreateObject(name, &transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->SetLoop(loop);
    source->SetPlayOnAwake(playOnAwake);
    return source;
}

void AudioManager::PlayBgAudio(SoundType soundType) {
    if (!bgAudio) return;
    bgAudio->SetClip(GetAudio(soundType));
    bgAudio->Play();
}

void AudioManager::PlayBtnAudio(SoundType soundType) {
    AudioPlay(btnAudio.get(), soundType);
}

void AudioManager::PlayEffectAudio(SoundType soundType) {
    AudioPlay(effectAudio.get(), soundType);
}

void AudioManager::AudioPlay(engine::AudioSource* audioSource, SoundType soundType) {
    engine::AudioClipPtr clip = GetAudio(soundType);
    if (audioSource && clip) audioSource->PlayOneShot(std::move(clip));
}

void AudioManager::Cue(const engine::World& world, SoundType soundType) {
    if (auto* manager = GameService<AudioManager>(world)) manager->PlayCue(soundType);
}

void AudioManager::Button(const engine::World& world, SoundType soundType) {
    if (auto* manager = GameService<AudioManager>(world)) manager->PlayBtnAudio(soundType);
}

void AudioManager::Effect(const engine::World& world, SoundType soundType) {
    if (auto* manager = GameService<AudioManager>(world)) manager->PlayEffectAudio(soundType);
}

void AudioManager::PlayCue(SoundType soundType) {
    // Leaving the game disables the sources before the panels that close with it.
    engine::AudioSource* source = effectAudio.get();
    engine::AudioClipPtr clip = GetAudio(soundType);
    // Leaving before the time is stored means a cue that could not sound does not hold back the
    // next one.
    if (!source || !source->IsActiveAndEnabled() || !clip) return;
    const double now = world().clock().time;
    auto last = lastCue_.find(soundType);
    // After a cue at 10.00, the same type is dropped at 10.05 but plays at 10.07, since a dropped
    // repeat leaves the stored time alone. If the clock has gone back, the first comparison fails
    // and the cue plays.
    if (last != lastCue_.end() && now >= last->second && now - last->second < kCueGap) return;
    lastCue_[soundType] = now;
    // Coins dropped by the gap check never get here, so they take no step in the pitch run.
    const float rate = soundType == SoundType::EFFECT04 ? coinRun_.Next(now) : 1.0f;
    source->PlayOneShot(std::move(clip), 1.0f, rate);
}

engine::AudioClipPtr AudioManager::GetAudio(SoundType audioType) const {
    for (const AudioInfo& info : GameConfigOf(world()).audioInfo) {
        if (info.audioType == audioType) return info.audioClip;
    }
    return nullptr;
}

void AudioManager::AudioMute(float val) {
    for (auto* source : {bgAudio.get(), btnAudio.get(), effectAudio.get()}) {
        if (source) source->SetVolume(val);
    }
}
