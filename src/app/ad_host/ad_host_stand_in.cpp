/*
 * Plays the advert host in two stages, because a call comes without a world to build in. Call only
 * records what to show; OnFrame then builds the overlay, times it by the world's clock and takes
 * it down. A video's result goes back through the host bridge at that point, under the mode set by
 * then, so a change made while the overlay is up still counts.
 */
#include "app/ad_host/ad_host_stand_in.h"

#include "app/quit_signal.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// Above every panel of the game, so the overlay swallows all presses while it shows.
constexpr int kOverlayOrder = 1000;
constexpr const char* kBridgeObject = "AndroidAdsBridge";

// Anchors at opposite corners with no extra size make the rectangle cover its parent at any screen
// size.
engine::GameObject* FullScreen(engine::World& world, const char* name, engine::Transform* parent) {
    engine::GameObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

engine::GameObject* BuildOverlay(engine::World& world, const std::string& label) {
    engine::GameObject* root = world.CreateObject("AdStandIn");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kOverlayOrder);
    engine::GameObject* shade = FullScreen(world, "Shade", &root->transform());
    shade->AddComponent<engine::Image>()->SetColor(engine::Color(0.05f, 0.05f, 0.1f, 0.92f));
    engine::GameObject* caption = FullScreen(world, "Label", &shade->transform());
    auto* text = caption->AddComponent<engine::Text>();
    text->SetText(label);
    text->SetFontSize(40);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color(1, 1, 1, 1));
    return root;
}

}  // namespace

// There is one queue slot, so of two shows called before the next frame the later one wins. Other
// method names are only logged.
void AdHostStandIn::Call(std::string_view method, int arg) {
    engine::Log::Info("advert stand-in: " + std::string(method) + "(" + std::to_string(arg) + ")");
    if (method == "ShowVideoAD") {
        queuedLabel_ = "ADVERT STAND-IN\nvideo " + std::to_string(arg) + "\n(desktop build)";
        queuedSeconds_ = headless_ ? 0.5 : 2.0;
        queuedVideo_ = true;
    } else if (method == "ShowChaPing") {
        queuedLabel_ = "ADVERT STAND-IN\ninterstitial\n(desktop build)";
        queuedSeconds_ = 1.0;
        queuedVideo_ = false;
    } else if (method == "OutGame") {
        RequestQuit();
    }
}

void AdHostStandIn::OnFrame(engine::World& world) {
    // A label that isn't empty is the mark of a waiting show, so clearing it keeps the overlay
    // from being rebuilt every frame.
    if (!queuedLabel_.empty()) {
        Show(world, queuedLabel_, queuedSeconds_, queuedVideo_);
        queuedLabel_.clear();
    }
    if (overlay_ && world.clock().time >= endsAt_) Finish(world);
}

void AdHostStandIn::Show(engine::World& world, const std::string& label, double seconds,
                         bool video) {
    if (overlay_) world.Destroy(overlay_.get());
    overlay_ = BuildOverlay(world, label);
    // Counted in game time: a headless video shown at 12.0 s ends on the first frame at or after
    // 12.5 s.
    endsAt_ = world.clock().time + seconds;
    video_ = video;
}

void AdHostStandIn::Finish(engine::World& world) {
    world.Destroy(overlay_.get());
    // Cleared before the answer goes out, so Showing() is already false for whatever the message
    // sets off.
    overlay_ = nullptr;
    // Interstitials have no result to report, and Silent leaves the game without an answer.
    if (!video_ || mode_ == AdHostMode::Silent) return;
    const char* handler = mode_ == AdHostMode::Ok ? "VideoHandleAds" : "VideoHandleAdsFail";
    world.Service<engine::HostBridge>().Send({kBridgeObject, handler, "7"});
}

}  // namespace app
