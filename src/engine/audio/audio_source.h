// A sound source on an object: a main clip started by Play (looping or not) and any number of
// overlapping one-shots. Its voices play in the world's AudioSystem and stop when the source is
// disabled or its object deactivated or destroyed.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip);  // stops the main clip if it plays
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1; reaches voices already playing
    bool mute() const { return mute_; }
    void SetMute(bool mute);  // muted voices go on silently
    // Play the clip whenever the source becomes enabled on an active object; on by default.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning, replacing the main voice; one-shots go on.
    void Play();
    // Plays `clip` once at volume × volumeScale, `rate` times as fast and as high, over
    // whatever the source is playing.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f, float rate = 1.0f);
    // Stops the main clip and the one-shots.
    void Stop();
    // True while the main clip or a one-shot plays.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId id;
        float scale;
    };

    AudioMixer* Mixer(bool create) const;
    float Gain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void UpdateVolumes();

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
