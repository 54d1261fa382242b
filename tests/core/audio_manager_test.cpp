// The audio manager: its three sources, the sound table lookup (first row wins, a missing row
// plays nothing), overlapping one-shots, the background restart, and the event cues: a quick
// repeat left out, and coins that climb in pitch in a quick run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/audio_manager.h"
#include "core/core_fixture.h"
#include "core/game_services.h"
#include "engine/audio/audio_system.h"

namespace {

using AudioSpace::SoundType;

// A clip whose samples rise from 0, so the mix tells where playback stands.
engine::AudioClipPtr Ramp(const char* name, float step) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    // The sawtooth restarts every 1000 samples: with a step of 1e-4, sample 5 is 0.0005, sample
    // 999 is 0.0999 and sample 1000 is 0 again. That keeps the values small, and only a position
    // at a multiple of 1000 reads as exactly 0.
    for (int i = 0; i < 4000; ++i)
        clip->samples.push_back(static_cast<float>(i % 1000) * step);
    return clip;
}

class AudioManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because it fills the world with its managers; the sound table
        // is then written to `authored` and read in again by ReloadConfig.
        CoreFixture::SetUp();
        // Attack has two rows with different clips on purpose, so a lookup that took the last row
        // would return `other` and be noticed.
        authored.audioInfo = {{SoundType::BG, bg},
                              {SoundType::Attack, hit},
                              {SoundType::Attack, other},
                              {SoundType::EFFECT04, coin}};
        ReloadConfig();
    }
    engine::AudioMixer& Mixer() { return world.Service<engine::AudioSystem>().mixer(); }
    engine::AudioSource* Source(const char* name) {
        return GameService<AudioManager>(world)
            ->transform()
            .Find(name)
            ->gameObject()
            .GetComponent<engine::AudioSource>();
    }
    // Renders 16 stereo frames (32 interleaved floats) and returns the left channel of the first
    // one. Each call also moves playback on, so two calls in a row read different places of the
    // clip.
    float FirstLeftSample() {
        std::vector<float> out(2 * 16);
        Mixer().Render(out.data(), 16);
        return out[0];
    }

    engine::AudioClipPtr bg = Ramp("bg", 1e-4f), hit = Ramp("hit", 2e-4f),
                         other = Ramp("other", 3e-4f), coin = Ramp("coin", 1e-4f);
};

TEST_F(AudioManagerTest, ThreeSourcesOnChildObjectsOnlyTheBackgroundLoops) {
    EXPECT_TRUE(Source("BgSource")->loop());
    EXPECT_FALSE(Source("BtnSouces")->loop());
    EXPECT_FALSE(Source("EffectSouces")->loop());
    EXPECT_FALSE(Source("BtnSouces")->playOnAwake());
    EXPECT_FALSE(Source("EffectSouces")->playOnAwake());
}

TEST_F(AudioManagerTest, TheFirstRowOfASoundWinsAndAMissingRowPlaysNothing) {
    // This compares shared pointers, so it asks for the very clip object of the first row, not one
    // with equal samples.
    EXPECT_EQ(GameService<AudioManager>(world)->GetAudio(SoundType::Attack), hit);
    EXPECT_EQ(GameService<AudioManager>(world)->GetAudio(SoundType::PryHouse), nullptr);
    GameService<AudioManager>(world)->PlayEffectAudio(SoundType::PryHouse);
    GameService<AudioManager>(world)->PlayBtnAudio(SoundType::BTN01);
    EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioManagerTest, EffectsRequestedInOneFrameOverlap) {
    GameService<AudioManager>(world)->PlayEffectAudio(SoundType::Attack);
    GameService<AudioManager>(world)->PlayEffectAudio(SoundType::Attack);
    // The third request goes through another source, and no step is taken between the three. Each
    // must get its own voice; the leaving out of quick repeats belongs to Cue, not to these calls.
    GameService<AudioManager>(world)->AudioPlay(Source("BtnSouces"), SoundType::Attack);
    EXPECT_EQ(Mixer().VoiceCount(), 3);
}

TEST_F(AudioManagerTest, PlayingTheBackgroundAgainRestartsItFromTheBeginning) {
    GameService<AudioManager>(world)->PlayBgAudio(SoundType::BG);
    EXPECT_FLOAT_EQ(FirstLeftSample(), 0.0f);
    EXPECT_GT(FirstLeftSample(), 0.0f);  // playback moved on
    GameService<AudioManager>(world)->PlayBgAudio(SoundType::BG);
    EXPECT_FLOAT_EQ(FirstLeftSample(), 0.0f);
    // The restart has to replace the old voice. If it only added one, the first sample could still
    // look right while two backgrounds were sounding.
    EXPECT_EQ(Mixer().VoiceCount(), 1);
}

TEST_F(AudioManagerTest, AudioMuteSetsTheVolumeOfAllThreeSources) {
    GameService<AudioManager>(world)->AudioMute(0.25f);
    for (const char* name : {"BgSource", "BtnSouces", "EffectSouces"})
        EXPECT_FLOAT_EQ(Source(name)->volume(), 0.25f) << name;
}

// One moment of a coin run: how long to wait, how many cues to send at once, and how far above its
// plain pitch the coin must then sound.
struct CoinCue {
    float after;  // seconds since the last
    int cues;     // in the same frame
    int semitones;
};

TEST_F(AudioManagerTest, CoinsInAQuickRunClimbAndARepeatInTheSameMomentIsLeftOut) {
    // The pitch climbs one semitone for each coin heard, not for each cue: the three cues of the
    // second row raise it only from 0 to 1. The pause of 1.0 s before the last row ends the run,
    // so the pitch is back at 0.
    const std::vector<CoinCue> run{{0, 1, 0}, {0.1f, 3, 1}, {0.2f, 1, 2}, {1.0f, 1, 0}};
    int played = 0;
    for (const CoinCue& c : run) {
        // Waits in steps of 0.1 s: none for 0, two for 0.2. The 1e-4 taken off keeps float
        // rounding in the sum from adding one step too many.
        for (float t = 0; t < c.after - 1e-4f; t += 0.1f)
            world.Step(0.1f);
        // Silences what the previous row started, so the render below hears only the new coin. The
        // play counts read further down must survive this call.
        Mixer().StopAll();
        for (int i = 0; i < c.cues; ++i)
            AudioManager::Cue(world, SoundType::EFFECT04);
        // Two stereo frames: out[0] is the clip's first sample, 0 at every rate, and out[2] is the
        // left sample of the second frame. One semitone up it is about 1.0595 times 1e-4.
        std::vector<float> out(2 * 2);
        Mixer().Render(out.data(), 2);
        // The ramp's second frame tells the rate it plays at.
        EXPECT_NEAR(out[2] / 1e-4f, std::exp2(static_cast<float>(c.semitones) / 12.0f), 1e-3)
            << c.after;
        // The expected total rises by one per row, whatever the number of cues in it, so the row
        // of three proves that two were dropped.
        EXPECT_EQ(Mixer().Played().at("coin"), played += 1);
    }
    AudioManager::Cue(world, SoundType::PryHouse);  // no row: nothing
    EXPECT_EQ(Mixer().Played().count("hit"), 0u);
}

}  // namespace
