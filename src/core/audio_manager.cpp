// The three sources and the sound table lookup.
#include "core/audio_manager.h"

#include "core/manger_vars.h"

// Awake first registers the manager, then gives background, button and effect sounds a child
// source each. The play methods turn a sound type into a clip through GetAudio, which reads the
// shared configuration on every call. The background track becomes its source's own clip and so
// replaces the last one, while buttons and effects go through AudioPlay as one-shots that can
// overlap.
void AudioManager::Awake() {
    BaseManager::Awake();
    // The background source keeps the default of starting its clip when enabled.
    bgAduio = AddSource("BgSource", true, true);
    btnAduio = AddSource("BtnSouces", false, false);
    effectAduio = AddSource("EffectSouces", false, false);
}

engine::AudioSource* AudioManager::AddSource(const char* name, bool loop, bool playOnAwake) {
    engine::GameObject* child = world().CreateObject(name, &transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->SetLoop(loop);
    source->SetPlayOnAwake(playOnAwake);
    return source;
}

void AudioManager::PlayBgAudio(SoundType soundType) {
    if (!bgAduio) return;
    bgAduio->SetClip(GetAudio(soundType));
    bgAduio->Play();
}

void AudioManager::PlayBtnAudio(SoundType soundType) {
    AudioPlay(btnAduio.get(), soundType);
}

void AudioManager::PlayEffectAudio(SoundType soundType) {
    AudioPlay(effectAduio.get(), soundType);
}

void AudioManager::AudioPlay(engine::AudioSource* audioSource, SoundType soundType) {
    engine::AudioClipPtr clip = GetAudio(soundType);
    // The source is null until Awake has filled the references.
    if (audioSource && clip) audioSource->PlayOneShot(std::move(clip));
}

engine::AudioClipPtr AudioManager::GetAudio(SoundType audioType) const {
    // Rows are scanned in table order, so reordering duplicates changes which clip plays.
    for (const AudioInfo& info : MangerVars::GetMangerVars().audioInfo) {
        if (info.audioType == audioType) return info.audioClip;
    }
    return nullptr;
}

void AudioManager::AudioMute(float val) {
    for (auto* source : {bgAduio.get(), btnAduio.get(), effectAduio.get()}) {
        if (source) source->SetVolume(val);
    }
}
