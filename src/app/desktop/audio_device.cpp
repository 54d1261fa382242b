// Audio output through SDL2.
#include "app/desktop/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/log/log.h"

namespace app {

AudioDevice::AudioDevice(engine::AudioMixer& mixer) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("sound: no audio device, running silent (") + SDL_GetError() +
                          ")");
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = &mixer;
    // The mixer renders at its own rate in stereo floats; SDL converts if the card differs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        engine::Log::Info(std::string("sound: no audio device, running silent (") + SDL_GetError() +
                          ")");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioDevice::Callback(void* mixer, std::uint8_t* stream, int bytes) {
    auto frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<engine::AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace app
