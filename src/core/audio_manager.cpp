// The three sources and the sound table lookup.
#include "core/audio_manager.h"

#include "core/game_config.h"

void AudioManager::Awake() {
    BaseManager::Awake();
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

engine::AudioClipPtr AudioManager::GetAudio(SoundType audioType) const {
    for (const AudioInfo& info : GameConfig::Get().audioInfo) {
        if (info.audioType == audioType) return info.audioClip;
    }
    return nullptr;
}

void AudioManager::AudioMute(float val) {
    for (auto* source : {bgAudio.get(), btnAudio.get(), effectAudio.get()}) {
        if (source) source->SetVolume(val);
    }
}
