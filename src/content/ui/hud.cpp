// The HUD's always-visible parts. The HUD is built active so that it registers with the panel
// registry while the scene wakes, before any building or pickup looks it up.
#include "content/ui/hud.h"

#include <string>

#include "content/ui/ui_widgets.h"
#include "core/game_config.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "ui/hud_label_guard.h"
#include "ui/hud_safe_area.h"
#include "ui/main_ui.h"

namespace content {
namespace {

using engine::Vector2;
using namespace ui;

// Anchors are fractions of the parent, with y growing upwards, so offsets from the top or right
// edge are negative and those from the bottom or left are positive.
constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottom{0.5f, 0};
constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
constexpr float kStickRadius = 90;
constexpr int kCoinLabels = 8;

// A dark rounded counter with its icon at the left end; returns the number's text.
engine::Text* Counter(engine::GameObject& hud, const char* name, Vector2 anchor, Vector2 position,
                      const char* icon) {
    engine::GameObject& pill =
        Picture(hud, name, At(anchor, position, {200, 60}), "pill", colors::kPillDark);
    // At 68 units the icon is taller than the 60-unit pill and stands out 4 units above and below
    // it.
    Picture(pill, "Icon", At({0, 0.5f}, {-6, 0}, {68, 68}), icon);
    // The text stretches with the pill but is 60 units narrower and shifted 26 to the right: in a
    // 200-unit pill it is 140 wide and runs from 56 to 196, which leaves the left end to the icon.
    return &Label(pill, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {26, 2}, {-60, 0}},
                  {"0", 32, engine::Color::White(), engine::TextAnchor::MiddleCenter});
}

void Counters(engine::GameObject& hud, MainUI& ui) {
    // The rows are 72 units apart, so the 60-unit pills leave a gap of 12. GuardLabels finds all
    // four counters again by these names, so a rename has to be made in both places.
    ui.coinText = Counter(hud, "CoinCount", kTopLeft, {30, -24}, "coin");
    ui.diamondText = Counter(hud, "DiamondCount", kTopLeft, {30, -96}, "diamond");
    ui.islandText = Counter(hud, "IslandCount", kTopRight, {-30, -24}, "icon_island");
    ui.furnitureText = Counter(hud, "FurnitureCount", kTopRight, {-30, -96}, "icon_sofa");
}

// The level badge, the bar and the next level, under the top edge between the counters.
void ExpBar(engine::GameObject& hud, MainUI& ui) {
    engine::GameObject& group = Box(hud, "ExpGroup", At(kTop, {0, -30}, {240, 90}));
    ui.ExpGroup = &group;
    Picture(group, "ExpBack", At({0.5f, 0.5f}, {0, -4}, {190, 30}), "bar", colors::kPillDark);
    // The fill is 8 units smaller than its back in both directions, which leaves a dark rim of 4
    // units all round.
    engine::GameObject& fill =
        Picture(group, "ExpFile", At({0.5f, 0.5f}, {0, -4}, {182, 22}), "bar", colors::kGreen);
    auto* bar = fill.GetComponent<engine::Image>();
    // The image keeps its full size and only a part of it is drawn, counted from the left: an
    // amount of 0.5 shows 91 of the 182 units. It starts at 0, an empty bar.
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::kFillLeft);
    bar->SetFillAmount(0);
    // Both badges share one layout, mirrored about the middle. The star is made before its label
    // so that the number is drawn over it. With centres 100 units out and a width of 76, the stars
    // reach in to 62 and cover the ends of the bar, which stop at 95.
    for (auto [name, x] : {std::pair{"Lv_Old", -100.0f}, std::pair{"Lv_New", 100.0f}}) {
        Picture(group, std::string(name) + "Star", At({0.5f, 0.5f}, {x, -2}, {76, 76}), "star");
        Label(group, name, At({0.5f, 0.5f}, {x, 0}, {70, 40}), {"1", 28});
    }
}

engine::Button* RoundButton(engine::GameObject& hud, const char* name, Vector2 position,
                            const char* icon, engine::Color color) {
    engine::Button& button =
        RaisedButton(hud, name, At(kTopRight, position, {84, 84}), color, "", "round_button");
    // The icon lies over the button's face, so it lets presses through to the button.
    Picture(button.gameObject(), "Icon", At({0.5f, 0.5f}, {0, 3}, {54, 54}), icon)
        .GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    return &button;
}

void Buttons(engine::GameObject& hud, MainUI& ui) {
    // The buttons step down by 94 units, which leaves 10 between their 84-unit faces. A button
    // added here also needs its name in kColumn, or labels may float over it and the safe area
    // will not know it.
    ui.setButton = RoundButton(hud, "SetButton", {-30, -176}, "icon_gear", colors::kCard);
    ui.missionSystemBtn =
        RoundButton(hud, "MissionButton", {-30, -270}, "icon_missions", colors::kCard);
    ui.doubleMoneyBtn =
        RoundButton(hud, "DoubleButton", {-30, -364}, "icon_double", colors::kOrange);
    ui.backHomeBtn = RoundButton(hud, "BackHomeButton", {-30, -458}, "icon_home", colors::kCard);
    // Left of its button, clear of the home button below.
    ui.doubleTimeText =
        &Label(ui.doubleMoneyBtn->gameObject(), "Time", At({0, 0.5f}, {-124, 0}, {116, 34}),
               {"", 26, colors::kOrange, engine::TextAnchor::MiddleRight});
    ui.doubleTimeText->gameObject().SetActive(false);
    // Shown while a mission's reward waits to be collected.
    engine::GameObject& badge = Picture(ui.missionSystemBtn->gameObject(), "Badge",
                                        At({1, 1}, {6, 6}, {36, 36}), "circle", colors::kRed);
    badge.GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(badge, "Text", Fill(), {"!", 26});
    badge.SetActive(false);
}

// Over the stick on a fresh save, until the robber's first steps.
void MoveHint(engine::GameObject& hud, MainUI& ui) {
    // The wording is picked once, while the HUD is built. The hint starts at height 350, just
    // above the 340-unit drag area of the stick.
    engine::Text& hint = Label(hud, "MoveHint", At(kBottomLeft, {24, 350}, {460, 44}),
                               {Say(hud.world(), "Drag or use WASD to walk", "拖动或按 WASD 行走"),
                                28, engine::Color::White(), engine::TextAnchor::MiddleLeft});
    // The hint is wider than the stick's area, so it must not catch touches meant for what lies
    // behind it.
    hint.SetRaycastTarget(false);
    hint.gameObject().SetActive(false);
    ui.moveHint = &hint.gameObject();
}

// The stick is returned instead of being stored in MainUI, because the scene builder hands it on
// to the player's controller.
engine::Joystick* Joystick(engine::GameObject& hud) {
    engine::GameObject& area = Box(hud, "Joystick-Left", At(kBottomLeft, {0, 0}, {300, 340}));
    // A transparent drag area that still catches the finger.
    AddSprite(area, "", engine::Color::Clear());
    engine::GameObject& background =
        Picture(area, "BackGround", At({0.5f, 0.5f}, {0, 0}, {210, 210}), "ring",
                engine::Color(1, 1, 1, 0.55f));
    Picture(background, "Knob", At({0.5f, 0.5f}, {}, {96, 96}), "circle",
            engine::Color(1, 1, 1, 0.85f));
    auto* stick = area.AddComponent<engine::Joystick>();
    // The radius of 90 stays inside the ring, whose half-width is 105.
    stick->SetRadius(kStickRadius);
    return stick;
}

void Tips(engine::GameObject& hud, MainUI& ui) {
    // The text and its pill share one object: hiding the tip hides both.
    engine::GameObject& tip =
        Picture(hud, "DownTips", At(kBottom, {0, 400}, {620, 70}), "pill", colors::kPillDark);
    ui.downTipsTrans = &AddText(tip, {"", 30});
    tip.SetActive(false);
}

void ClickCircle(engine::GameObject& hud, MainUI& ui) {
    engine::GameObject& circle =
        Picture(hud, "ClickProp", At(kCentre, {0, -230}, {170, 170}), "circle", colors::kPillDark);
    // No handler is attached here; code that wants the presses reaches the button through
    // ui.clickProp.
    circle.AddComponent<engine::Button>();
    engine::GameObject& fill = Picture(circle, "ClickPropFile", At({0.5f, 0.5f}, {}, {170, 170}),
                                       "ring_bold", colors::kOrange);
    // The ring is as large as the disc and would cover the whole button, so it must ignore
    // presses, as must the hand above it. Unlike for the level bar, the fill method stays at the
    // image's default; the origin set here is the top of a radial fill.
    auto* image = fill.GetComponent<engine::Image>();
    image->SetType(engine::ImageType::Filled);
    image->SetFillOrigin(engine::kRadialTop);
    image->SetFillAmount(0);
    image->SetRaycastTarget(false);
    Picture(circle, "Hand", At({0.5f, 0.5f}, {}, {80, 80}), "icon_crowbar")
        .GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    Label(circle, "Text", At({0.5f, 0}, {0, -40}, {420, 44}), {"", 30});
    ui.clickProp = &circle;
    circle.SetActive(false);
}

// Both icons are built without a sprite and hidden, so one has to be set before they are shown.
// The rank text hangs below the second icon as its child and is hidden along with it.
void Icons(engine::GameObject& hud, MainUI& ui) {
    engine::GameObject& icon = Picture(hud, "DownIcon", At(kBottom, {-120, 270}, {96, 96}), "");
    icon.SetActive(false);
    ui.downIcon = &icon;
    engine::GameObject& tips = Picture(hud, "DownIconTips", At(kBottom, {60, 270}, {96, 96}), "");
    Label(tips, "Rank", At({0.5f, 0}, {0, -26}, {260, 40}), {"", 28});
    tips.SetActive(false);
    ui.downIconTips = &tips;
}

// Labels that float up from just above the player, who stands 1.5 units (76 layout units in
// either orientation) left of the middle.
void CoinLabels(engine::GameObject& hud, MainUI& ui) {
    engine::GameObject& group = Box(hud, "CoinGroup", At(kCentre, {-76, 140}, {300, 60}));
    // The labels, CoinLabel0 to CoinLabel7, all fill the group and so start on the same spot. The
    // CanvasGroup sits on the outer object, so its alpha fades the whole label while the text
    // keeps its own colour.
    for (int i = 0; i < kCoinLabels; ++i) {
        engine::GameObject& label = Box(group, "CoinLabel" + std::to_string(i), Fill());
        label.AddComponent<engine::CanvasGroup>();
        Label(label, "Text", Fill(), {"", 40, engine::Color::Bytes(255, 220, 60)});
        label.SetActive(false);
    }
    ui.CoinGroup = &group;
}

const engine::Color kStripColor = engine::Color::Bytes(24, 36, 60);
// These must match the names given in Buttons: GuardLabels looks them up as children of the HUD
// and silently passes over a name it cannot find.
constexpr const char* kColumn[] = {"SetButton", "MissionButton", "DoubleButton", "BackHomeButton"};

// The counters, the level bar and the button column: no floating label of the world over them,
// and on a portrait screen no play under the column.
void GuardLabels(engine::GameObject& hud) {
    auto* guard = hud.AddComponent<HudLabelGuard>();
    for (const char* name :
         {"CoinCount", "DiamondCount", "IslandCount", "FurnitureCount", "ExpGroup"}) {
        if (engine::Transform* part = hud.transform().Find(name))
            guard->keepOut.push_back(&part->gameObject());
    }
    auto* safe = hud.AddComponent<HudSafeArea>();
    // The strip is tied to the right edge over the full height with a width of 0, so nothing of it
    // shows until it is widened through safe->strip.
    engine::GameObject& strip =
        Picture(hud, "SafeStrip", {{1, 0}, {1, 1}, {1, 0.5f}, {}, {0, 0}}, "", kStripColor);
    strip.transform().SetAsFirstSibling();  // beneath everything of the HUD
    safe->strip = &strip;
    for (const char* name : kColumn) {
        if (engine::Transform* part = hud.transform().Find(name)) {
            // The buttons go into both lists, while the counters and the level bar above go only
            // into the guard's.
            guard->keepOut.push_back(&part->gameObject());
            safe->column.push_back(&part->gameObject());
        }
    }
}

}  // namespace

// Builds the HUD's root and lets each helper add its parts and store them in the MainUI, whose
// fields stay unset until then. The scene builder needs both returned pointers: the stick for the
// player and the MainUI for the staged panels.
HudParts BuildHud(engine::World& world) {
    engine::GameObject* hud = world.CreateObject("HUD");
    auto* canvas = hud->AddComponent<engine::Canvas>();
    canvas->SetScreenMatchMode(engine::ScreenMatchMode::Shrink);
    // Well below the advert break's order of 1000, so that card covers the HUD.
    canvas->SetSortingOrder(10);
    auto* ui = hud->AddComponent<MainUI>();
    // The stick is built first, so its large transparent touch area lies beneath the parts added
    // after it and does not take their presses.
    HudParts parts{ui, Joystick(*hud)};
    Counters(*hud, *ui);
    MoveHint(*hud, *ui);
    ExpBar(*hud, *ui);
    Buttons(*hud, *ui);
    CoinLabels(*hud, *ui);
    Icons(*hud, *ui);
    Tips(*hud, *ui);
    ClickCircle(*hud, *ui);
    // This has to follow Counters, ExpBar and Buttons, since it finds their parts by name; run
    // earlier, it would leave the lists empty without any error.
    GuardLabels(*hud);
    ui::BuildHudPanels(*ui);
    return parts;
}

}  // namespace content
