// Web Audio through a script processor: the browser calls back for each block and the mixer
// renders it; the page's first touch or key resumes the context (see page/boot.js).
#include "app/web/web_audio.h"

#include <emscripten.h>

#include "engine/audio/audio_mixer.h"

namespace {

engine::AudioMixer* the_mixer = nullptr;

// clang-format off
EM_JS(void, StartPageAudio, (int sampleRate), {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    const context = new AudioContext({sampleRate: sampleRate});
    const frames = 2048;
    const processor = context.createScriptProcessor(frames, 0, 2);
    const bytes = frames * 2 * 4;
    let buffer = _malloc(bytes);
    processor.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0);
        const right = event.outputBuffer.getChannelData(1);
        _isleheist_render_audio(buffer, frames);
        const mixed = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + frames * 2);
        for (let i = 0; i < frames; ++i) {
            left[i] = mixed[2 * i];
            right[i] = mixed[2 * i + 1];
        }
    };
    processor.connect(context.destination);
    Module.isleheistAudio = {context: context, processor: processor, buffer: buffer};
    Module.resumeAudioOnTouch && Module.resumeAudioOnTouch(context);
});

EM_JS(void, StopPageAudio, (), {
    const audio = Module.isleheistAudio;
    if (!audio) return;
    audio.processor.disconnect();
    audio.context.close();
    _free(audio.buffer);
    Module.isleheistAudio = null;
});

EM_JS(int, PageAudioRunning, (), {
    const audio = Module.isleheistAudio;
    return audio && audio.context.state === 'running' ? 1 : 0;
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void isleheist_render_audio(float* out, int frames) {
    if (the_mixer) the_mixer->Render(out, frames);
}

namespace app::web {

WebAudio::WebAudio(engine::AudioMixer& mixer) : mixer_(mixer) {
    the_mixer = &mixer;
    StartPageAudio(mixer.SampleRate());
}

WebAudio::~WebAudio() {
    StopPageAudio();
    the_mixer = nullptr;
}

void WebAudio::Frame(float dt) {
    if (!PageAudioRunning()) mixer_.AdvanceTime(dt);
}

}  // namespace app::web
