// AudioSource in a world: restart on Play, overlapping one-shots, settings that reach playing
// voices, and voices that stop with the source's disabling, deactivation or destruction.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "render_probe.h"

using namespace engine;
using namespace audio_test;

namespace {

// Plays AudioSource components in a real World and listens at the mixer of that world's
// AudioSystem. Tests change the source, then render through mixer(), which both advances the
// voices and shows what is heard. The fixture gives each test a new world, so voices never pass
// from one test to the next. The last test asks FindService instead of calling mixer(), because it
// checks that no AudioSystem exists.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // The clip is set only after AddComponent, so nothing is playing yet when this returns, even
    // with play-on-awake on. `object` follows the newest source; the world owns both.
    AudioSource& MakeSource(AudioClipPtr clip = nullptr) {
        object = world.CreateObject("speaker");
        AudioSource* s = object->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return *s;
    }
    AudioMixer& mixer() { return world.Service<AudioSystem>().mixer(); }

    World world;
    GameObject* object = nullptr;
    AudioClipPtr ramp = Clip({0.1f, 0.2f, 0.3f, 0.4f});
};

TEST_F(AudioSourceTest, PlayRestartsTheClipInsteadOfAddingAVoice) {
    AudioSource& source = MakeSource(ramp);
    source.Play();
    ExpectSamples(RenderLeft(mixer(), 2), {0.1f, 0.2f});
    // A second voice would give 0.3 + 0.1 in the next frame; a restart gives 0.1 alone.
    source.Play();
    ExpectSamples(RenderLeft(mixer(), 3), {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(mixer().VoiceCount(), 1);
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnUntilStopped) {
    AudioSource& source = MakeSource(ramp);
    source.SetLoop(true);
    source.Play();
    ExpectSamples(RenderLeft(mixer(), 6), {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f});
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    ExpectSamples(RenderLeft(mixer(), 1), {0});
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClipAtTheirOwnRates) {
    AudioSource& source = MakeSource(Constant(0.5f, 2));
    source.Play();
    source.PlayOneShot(ramp);
    source.PlayOneShot(ramp, 0.5f, 2);  // twice as fast: every other sample
    // The second frame is 0.5 + 0.2 + 0.3 * 0.5, as the fast one-shot has skipped to the third
    // sample. After two frames the main clip and the fast one-shot are both over, which leaves
    // 0.3.
    ExpectSamples(RenderLeft(mixer(), 3), {0.5f + 0.1f + 0.05f, 0.5f + 0.2f + 0.15f, 0.3f});
    // The main clip has ended, but the remaining one-shot still counts as playing.
    EXPECT_TRUE(source.isPlaying());
    RenderLeft(mixer(), 1);
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(nullptr);  // a missing clip plays nothing
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachVoicesAlreadyPlaying) {
    AudioSource& source = MakeSource(Constant(0.6f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Constant(0.4f), 0.5f);
    // The source's volume multiplies each one-shot's own: 0.4 * 0.5 * 0.5 = 0.1, beside 0.6 * 0.5
    // = 0.3 for the main clip.
    source.SetVolume(0.5f);
    ExpectSamples(RenderLeft(mixer(), 1), {0.3f + 0.1f});
    source.SetMute(true);
    ExpectSamples(RenderLeft(mixer(), 1), {0});
    EXPECT_TRUE(source.isPlaying());
    source.SetMute(false);
    source.SetVolume(7);  // clamped to full
    ExpectSamples(RenderLeft(mixer(), 1), {0.6f + 0.2f});
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& source = MakeSource(Constant(0.5f));
    source.Play();
    source.SetClip(ramp);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    ExpectSamples(RenderLeft(mixer(), 1), {0.1f});
}

TEST_F(AudioSourceTest, VoicesStopWhenTheSourceGoesAway) {
    const std::vector<std::pair<const char*, std::function<void(AudioSource&)>>> cases{
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"removed", [](AudioSource& s) { s.gameObject().RemoveComponent(&s); }},
        {"destroyed", [this](AudioSource& s) {
             // The step carries the destruction through before the voices are counted.
             world.Destroy(&s.gameObject());
             world.Step(0.02f);
         }}};
    for (const auto& [name, makeGone] : cases) {
        SCOPED_TRACE(name);
        AudioSource& source = MakeSource(Constant(0.5f));
        source.SetLoop(true);
        source.Play();
        source.PlayOneShot(ramp);
        // The source may no longer exist after this call, so only the mixer is asked. All cases
        // share one world, and a voice left by one would also spoil the next.
        makeGone(source);
        EXPECT_EQ(mixer().VoiceCount(), 0);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipOnEveryActivation) {
    AudioSource& source = MakeSource(Constant(0.5f));
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source.isPlaying());

    // Deactivating stops the voice started above, so isPlaying at the end can only be true if the
    // activation started a new one.
    source.SetPlayOnAwake(false);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceDoesNotPlay) {
    AudioSource& source = MakeSource(ramp);
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(ramp);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot play while disabled"));
}

// Neither setting a clip nor deactivating and destroying a silent source may bring an AudioSystem
// into the world.
TEST_F(AudioSourceTest, SourceThatNeverPlayedLeavesTheWorldWithoutSound) {
    MakeSource(ramp).SetPlayOnAwake(false);
    object->SetActive(false);
    world.Destroy(object);
    world.Step(0.02f);
    EXPECT_EQ(world.FindService<AudioSystem>(), nullptr);
}

}  // namespace
