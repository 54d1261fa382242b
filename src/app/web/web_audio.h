// The game's sound in the page: Web Audio plays the engine mixer's stereo output, rendered on
// the page's thread as the browser's audio thread asks for it. Browsers start sound only after the
// player touched the page, so until then (and while the page is hidden) the mixer's voices move on
// with the game's time instead.
#pragma once

namespace engine {
class AudioMixer;
}

namespace app::web {

class WebAudio {
public:
    // The mixer must outlive the page's audio, which stops with this object.
    explicit WebAudio(engine::AudioMixer& mixer);
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Once a frame: lets the silent mixer catch up with the game's time while nothing plays.
    void Frame(float dt);

private:
    engine::AudioMixer& mixer_;
};

}  // namespace app::web
