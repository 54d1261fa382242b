// The advert break card, built with the game's own card and labels so that it reads as part of
// the game, in the chosen language.
#include "content/ui/advert_break.h"

#include "content/ui/ui_widgets.h"
#include "core/game_config.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace content::ui {
namespace {

// Above every panel of the game, so the layer swallows all presses while it shows.
constexpr int kOverlayOrder = 1000;
constexpr engine::Vector2 kMiddle{0.5f, 0.5f};

const engine::Color kNote = engine::Color::Bytes(130, 115, 105);

}  // namespace

AdvertBreakCard BuildAdvertBreakCard(engine::World& world, bool rewarded) {
    engine::GameObject* root = world.CreateObject("AdStandIn");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScreenMatchMode(engine::ScreenMatchMode::Shrink);  // as the HUD: fits any window
    canvas->SetSortingOrder(kOverlayOrder);
    Picture(*root, "Shade", Fill(), "", engine::Color(0.05f, 0.05f, 0.1f, 0.85f));
    engine::GameObject& card =
        Card(*root, At(kMiddle, {0, 0}, {580, 500}), Say(world, "ADVERT BREAK", "广告时间"));
    engine::Text& seconds = Label(card, "SecondsLeft", At(kMiddle, {0, 70}, {300, 150}),
                                  {"", 120, colors::kOrange, engine::TextAnchor::MiddleCenter, 4});
    const char* what = rewarded
                           ? Say(world, "Your reward follows the break", "广告结束后发放奖励")
                           : Say(world, "The game goes on after the break", "广告结束后继续游戏");
    const char* note =
        rewarded ? Say(world, "A phone plays a video here.\nEsc skips it, without the reward.",
                       "手机上这里播放视频。\n按 Esc 跳过，不发奖励。")
                 : Say(world, "A phone shows an advert here.\nEsc skips it.",
                       "手机上这里显示广告。\n按 Esc 跳过。");
    Label(card, "Reward", At(kMiddle, {0, -50}, {540, 50}),
          {what, 32, colors::kInk, engine::TextAnchor::MiddleCenter, 0});
    Label(card, "Note", At(kMiddle, {0, -150}, {540, 90}),
          {note, 24, kNote, engine::TextAnchor::MiddleCenter, 0});
    return {root, &seconds};
}

}  // namespace content::ui
