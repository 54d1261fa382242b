// The stand-in's requests: queued by the host call, shown as a break card or answered at once
// at the next frame, and finished by the clock or by Esc.
#include "app/ad_host/ad_host_stand_in.h"

#include <cmath>

#include "app/quit_signal.h"
#include "content/ui/advert_break.h"
#include "engine/input/back_action.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace app {
namespace {

constexpr const char* kBridgeObject = "AndroidAdsBridge";
// The video id the game's reward answers to.
constexpr const char* kRewardVideo = "7";

}  // namespace

void AdHostStandIn::Call(std::string_view method, int arg) {
    engine::Log::Info("advert stand-in: " + std::string(method) + "(" + std::to_string(arg) + ")");
    if (method == "ShowVideoAD") {
        switch (mode_) {
            case AdHostMode::Break:
                queued_ = Request{kBreakSeconds, Answer::Watched, true};
                break;
            case AdHostMode::Ok:
                queued_ = Request{0, Answer::Watched, true};
                break;
            case AdHostMode::Fail:
                queued_ = Request{0, Answer::Failed, true};
                break;
            case AdHostMode::Silent:
                queued_ = Request{0, Answer::None, true};
                break;
        }
    } else if (method == "ShowChaPing") {
        queued_ = Request{kInterstitialSeconds, Answer::None, false};
    } else if (method == "OutGame") {
        RequestQuit();
    }
}

void AdHostStandIn::OnFrame(engine::World& world) {
    if (queued_) {
        const Request request = *queued_;
        queued_.reset();
        if (request.seconds > 0) {
            Show(world, request);
        } else {
            Send(world, request.answer);
        }
    }
    if (!card_) return;
    const double left = endsAt_ - world.clock().time;
    if (left <= 0) {
        Finish(world, showing_.answer);
        return;
    }
    // Asked every frame: something under the card may have let the game go meanwhile.
    if (hold_) hold_(true);
    if (secondsLeft_) secondsLeft_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

void AdHostStandIn::Show(engine::World& world, const Request& request) {
    if (card_) world.Destroy(card_.get());
    const content::ui::AdvertBreakCard card =
        content::ui::BuildAdvertBreakCard(world, request.rewarded);
    card_ = card.root;
    secondsLeft_ = card.secondsLeft;
    showing_ = request;
    endsAt_ = world.clock().time + request.seconds;
    if (hold_) hold_(true);
    // Esc skips the break: a video closed early is one not watched.
    world.Service<engine::BackAction>().SetOverride(
        [this, &world] { Finish(world, showing_.rewarded ? Answer::Failed : Answer::None); });
}

void AdHostStandIn::Finish(engine::World& world, Answer answer) {
    world.Destroy(card_.get());
    card_ = nullptr;
    secondsLeft_ = nullptr;
    world.Service<engine::BackAction>().SetOverride(nullptr);
    if (hold_) hold_(false);
    Send(world, answer);
}

void AdHostStandIn::Send(engine::World& world, Answer answer) {
    if (answer == Answer::None) return;
    const char* handler = answer == Answer::Watched ? "VideoHandleAds" : "VideoHandleAdsFail";
    world.Service<engine::HostBridge>().Send({kBridgeObject, handler, kRewardVideo});
}

}  // namespace app
