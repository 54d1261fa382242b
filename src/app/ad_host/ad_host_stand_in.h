// The desktop's stand-in for the phone's advert host. It answers the calls the phone's host
// answers. A video costs what it costs on a phone: a 15 s break card, the game held, then the
// reward; Esc skips the break without it. Scripts and tests can have it answer at once instead:
// watched, failed, or not at all, to exercise the game's failure paths. An interstitial shows its
// card for a moment; "OutGame" leaves the game.
#pragma once

#include <functional>
#include <optional>

#include "engine/host/host_bridge.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace app {

enum class AdHostMode { Break, Ok, Fail, Silent };

class AdHostStandIn : public engine::HostApp {
public:
    static constexpr double kBreakSeconds = 15;
    static constexpr double kInterstitialSeconds = 1;

    // `hold(true)` holds the game, asked on every frame a card shows; `hold(false)` lets it go.
    explicit AdHostStandIn(std::function<void(bool)> hold = nullptr) : hold_(std::move(hold)) {}

    void SetMode(AdHostMode mode) { mode_ = mode; }
    bool Showing() const { return bool(card_); }

    void Call(std::string_view method, int arg) override;
    void OnFrame(engine::World& world) override;

private:
    enum class Answer { None, Watched, Failed };
    struct Request {
        double seconds = 0;  // 0: answer at once, without a card
        Answer answer = Answer::None;
        bool rewarded = false;
    };

    void Show(engine::World& world, const Request& request);
    void Finish(engine::World& world, Answer answer);
    static void Send(engine::World& world, Answer answer);

    std::function<void(bool)> hold_;
    AdHostMode mode_ = AdHostMode::Break;
    // A call arrives outside the frame; it is acted on at the next frame.
    std::optional<Request> queued_;
    engine::Ref<engine::GameObject> card_;
    engine::Text* secondsLeft_ = nullptr;  // on the card
    Request showing_;
    double endsAt_ = 0;
};

}  // namespace app
