// Engine frame costs: one iteration is one frame of the world at 60 frames a second, or for the
// mixer one block of 512 frames as the sound device asks for it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/synth.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;

// The update is a single addition, so the measured time is nearly all the engine's own cost of
// reaching 10000 components.
class Spinner : public Component {
public:
    void Update() override { angle += Time::deltaTime(); }
    float angle = 0;
};

class Pulser : public Component {
public:
    Routine Pulse() {
        // Never returns, so each routine keeps waking for as long as the world steps it. A wait of
        // 0.05 s is three frames of 1/60 s.
        while (true) {
            co_await Wait(0.05f);
            ++pulses;
        }
    }
    int pulses = 0;
};

// Every voice busy, looping loud tones at different rates: the limiter works all the time.
void BM_MixerBlock(benchmark::State& state) {
    AudioMixer mixer;
    synth::Tone tone;
    tone.seconds = 1;
    tone.volume = 1;
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i) {
        auto clip = std::make_shared<const AudioClip>(synth::Render(tone, "tone"));
        mixer.Play(clip, 1, true, 1 + 0.01f * static_cast<float>(i));
    }
    std::vector<float> block(2 * 512);
    for (auto _ : state) {
        mixer.Render(block.data(), 512);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixerBlock)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdate(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("o")->AddComponent<Spinner>();
    world.Step(kFrame);
    for (auto _ : state)
        world.Step(kFrame);
}
BENCHMARK(BM_FrameUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Routines(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        auto* p = world.CreateObject("o")->AddComponent<Pulser>();
        p->StartCoroutine(p->Pulse());
        // Each step is 1/420 s, so about 21 start offsets fit into one 0.05 s wait. Without it all
        // 1000 routines would wake in the same frame and leave the frames between idle.
        world.Step(kFrame / 7);  // spread the wake-ups over the frames
    }
    for (auto _ : state)
        world.Step(kFrame);
}
BENCHMARK(BM_Routines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Tweens(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        Transform& t = world.CreateObject("o")->transform();
        // A one-second move would be over after 60 frames; looping without end keeps every tween
        // at work however many iterations run.
        Tweens::Move(t, {10, 0, static_cast<float>(i)}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    world.Step(kFrame);
    for (auto _ : state)
        world.Step(kFrame);
}
BENCHMARK(BM_Tweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
