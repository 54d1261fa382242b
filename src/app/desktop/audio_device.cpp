// Audio output through SDL2.
#include "app/desktop/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/log/log.h"

namespace app {
namespace {

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screenful of its own errors to stderr when there is no sound card; the game
// says in one line that it runs silent instead. SDL loads the library at run time, so the
// handler is set through the same shared copy, when there is one.
void SilenceSoundLibraries() {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaError);
    // Kept loaded: SDL uses the same copy and the handler must outlive it.
}

}  // namespace

AudioDevice::AudioDevice(engine::AudioMixer& mixer) {
    SilenceSoundLibraries();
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
