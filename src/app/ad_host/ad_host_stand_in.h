// The desktop's stand-in for the phone's advert host. It answers the calls the phone's host
// answers: a video shows a labelled overlay for a moment and then reports the result the mode
// asks for (watched, failed, or no answer at all, to exercise the game's failure paths); an
// interstitial shows its overlay; "OutGame" leaves the game.
#pragma once

#include <string>

#include "engine/host/host_bridge.h"
#include "engine/scene/object.h"

namespace app {

enum class AdHostMode { Ok, Fail, Silent };

class AdHostStandIn : public engine::HostApp {
public:
    // Shorter overlays headless, where nobody watches them.
    explicit AdHostStandIn(bool headless) : headless_(headless) {}

    void SetMode(AdHostMode mode) { mode_ = mode; }
    bool Showing() const { return bool(overlay_); }

    void Call(std::string_view method, int arg) override;
    void OnFrame(engine::World& world) override;

private:
    void Show(engine::World& world, const std::string& label, double seconds, bool video);
    void Finish(engine::World& world);

    bool headless_;
    AdHostMode mode_ = AdHostMode::Ok;
    engine::Ref<engine::GameObject> overlay_;
    double endsAt_ = 0;
    bool video_ = false;
    // A call arrives outside the frame; its overlay is made at the next frame.
    std::string queuedLabel_;
    double queuedSeconds_ = 0;
    bool queuedVideo_ = false;
};

}  // namespace app
