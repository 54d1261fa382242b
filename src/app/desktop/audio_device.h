// The sound card: an SDL audio device whose callback copies the engine mixer's output. Without
// a device (as on build machines) the game runs silent and says so once.
#pragma once

#include <cstdint>

namespace engine {
class AudioMixer;
}

namespace app {

class AudioDevice {
public:
    // The mixer must outlive the device.
    explicit AudioDevice(engine::AudioMixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Open() const { return device_ != 0; }

private:
    static void Callback(void* mixer, std::uint8_t* stream, int bytes);
    std::uint32_t device_ = 0;
};

}  // namespace app
