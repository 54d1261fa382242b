// Web Audio fed by the game's mixer on the page's thread: blocks posted to an audio worklet
// (page/sound_worklet.js) that plays them on the browser's audio thread, or, where worklets are
// absent (an older browser, a page not served over HTTPS), a script processor that asks for each
// block. No shared memory: it would need the host to send cross-origin isolation headers. The
// page's first touch or key resumes the context (see page/boot.js).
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
    const blockFrames = 1024, processorFrames = 2048;
    const buffer = _malloc(processorFrames * 2 * 4);
    const audio = {context: context, buffer: buffer, node: null, kind: null, blocks: 0};
    // The mixer's next `frames` frames, interleaved, in the game's memory (valid until the next).
    const render = (frames) => {
        _isleheist_render_audio(buffer, frames);
        audio.blocks++;
        return HEAPF32.subarray(buffer >> 2, (buffer >> 2) + frames * 2);
    };
    const useScriptProcessor = () => {
        const node = context.createScriptProcessor(processorFrames, 0, 2);
        node.onaudioprocess = (event) => {
            const left = event.outputBuffer.getChannelData(0);
            const right = event.outputBuffer.getChannelData(1);
            const mixed = render(processorFrames);
            for (let i = 0; i < processorFrames; ++i) {
                left[i] = mixed[2 * i];
                right[i] = mixed[2 * i + 1];
            }
        };
        node.connect(context.destination);
        audio.node = node;
        audio.kind = 'script-processor';
    };
    const useWorklet = () => {
        if (Module.isleheistAudio !== audio) return;  // stopped while the module loaded
        const node = new AudioWorkletNode(context, 'isleheist-sound',
                                          {numberOfInputs: 0, outputChannelCount: [2]});
        node.port.onmessage = (event) => {
            for (let i = 0; i < event.data; ++i) {
                const block = render(blockFrames).slice();
                node.port.postMessage(block, [block.buffer]);
            }
        };
        node.connect(context.destination);
        audio.node = node;
        audio.kind = 'worklet';
    };
    Module.isleheistAudio = audio;
    Module.resumeAudioOnTouch && Module.resumeAudioOnTouch(context);
    if (!context.audioWorklet || typeof AudioWorkletNode === 'undefined') {
        useScriptProcessor();
        return;
    }
    context.audioWorklet.addModule('sound_worklet.js').then(useWorklet, (error) => {
        console.warn('[warning] page: sound through a script processor, the worklet failed: ' + error);
        if (Module.isleheistAudio === audio) useScriptProcessor();
    });
});

EM_JS(void, StopPageAudio, (), {
    const audio = Module.isleheistAudio;
    if (!audio) return;
    Module.isleheistAudio = null;
    if (audio.node) {
        audio.node.disconnect();
        if (audio.node.port) audio.node.port.onmessage = null;
        else audio.node.onaudioprocess = null;
    }
    audio.context.close();
    _free(audio.buffer);
});

// Until the game's sound node plays, the mixer's voices move on with the game's time.
EM_JS(int, PageAudioRunning, (), {
    const audio = Module.isleheistAudio;
    return audio && audio.node && audio.context.state === 'running' ? 1 : 0;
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
