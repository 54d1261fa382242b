// The tool panel: a card over the lower half of the screen (the staged robber shows above it)
// with the two tabs, the five tool rows on one page and the speed and power rows on the other.
#include <string>

#include "content/panels/panel_parts.h"
#include "content/panels/panels.h"
#include "content/panels/stage_spots.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/tool_panel.h"

namespace content::panels {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kCard = Color::Bytes(255, 247, 232);
constexpr Color kRow = Color::Bytes(246, 232, 205);
constexpr Color kInk = Color::Bytes(70, 48, 36);
constexpr Color kGreen = Color::Bytes(76, 190, 80);
constexpr Color kOrange = Color::Bytes(255, 150, 40);

// Indexed by AddRow's `index`: 0 to 4 follow the order of the tool rows, 5 is speed and 6 is
// power.
const char* const kIcons[] = {"icon_crowbar", "icon_boxing_glove", "icon_bat",   "icon_car_key",
                              "icon_pistol",  "panel_speed",       "panel_power"};

// A row has two faces of the same size, "UnLocak" and "LockScall". Both are active on return and
// the locked one, added last, covers the other until one is switched off. The child names serve as
// lookup paths, so renaming one here breaks code that finds it.
engine::GameObject& AddRow(engine::GameObject& page, const char* name, int index, float y) {
    engine::GameObject& row = Rect(page, name, {0.5f, 0.5f}, {0, y}, {640, 112});
    engine::GameObject& on = Box(row, "UnLocak", {}, {640, 112}, kRow);
    Box(on, "Icon", {-262, 0}, {76, 76}, Color::White(), kIcons[index]);
    Label(on, "Text", {-158, 24}, {150, 36}, "", 28, kInk);
    Label(on, "Lv", {-158, -18}, {150, 30}, "Level 1", 22, Color::Bytes(200, 90, 30));
    Box(on, "FileBack", {45, 20}, {220, 18}, Color::Bytes(150, 120, 100), "");
    auto* fill = Box(on, "File", {45, 20}, {220, 18}, Color::Bytes(255, 190, 40), "")
                     .GetComponent<engine::Image>();
    // Filled horizontally, the bar shows a share of its width while its rect stays 220 wide,
    // exactly over the darker "FileBack" drawn before it.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    Label(on, "Next", {45, -18}, {240, 30}, "", 17, Color::Bytes(110, 90, 80));
    LabelButton(on, "UpOnBtn", {236, 0}, {140, 78}, kGreen, "", 30);
    // This takes the same place as "UpOnBtn" and lies over it, so the upgrade button can be seen
    // and pressed only while this one is inactive.
    engine::Button& free = LabelButton(on, "FreeBtn", {236, 0}, {140, 78}, kOrange,
                                       Say(page.world(), "Free", "免费"), 28);
    // The caption moves 14 to the right to make room for the video icon, which spans x -64 to -24.
    free.transform().Find("Text")->SetLocalPosition({14, 0, 0});
    Box(free.gameObject(), "Video", {-44, 0}, {40, 40}, Color::White(), "panel_video");
    engine::GameObject& off = Box(row, "LockScall", {}, {640, 112}, Color::Bytes(150, 140, 135));
    Box(off, "Lock", {-262, 0}, {64, 64}, Color::White(), "panel_lock");
    Label(off, "Text", {40, 0}, {440, 40},
          Say(page.world(), "Find it on the islands", "在岛上找到它"), 26, Color::White());
    return row;
}

// At x -150 and 150 the 290 wide tabs leave a gap of 10 between them, and their top edge at 368
// stays just inside the card's 370.
engine::Button& AddTab(engine::GameObject& card, const char* name, float x, const char* label) {
    return LabelButton(card, name, {x, 330}, {290, 76}, Color::Bytes(240, 120, 60), label, 32);
}

}  // namespace

void AddToolPanel(engine::GameObject& canvas) {
    engine::GameObject& frame =
        Rect(canvas, "ToolPanel", {0.5f, 1}, {0, StagedPanel::kHiddenY}, {720, 1280});
    // Clear, but it catches the clicks that miss the card, so none reach the game behind.
    frame.AddComponent<engine::Image>()->SetColor(Color::Clear());
    // Centred 270 below the middle of the 1280 high frame, the card spans y -640 to 100, so it
    // ends at the frame's bottom edge.
    engine::GameObject& card = Box(frame, "Card", {0, -270}, {690, 740}, kCard);
    auto* panel = frame.AddComponent<ToolPanel>();
    panel->toolBtn = &AddTab(card, "ToolBtn", -150, "TOOLS");
    panel->proBBerBtn = &AddTab(card, "ProBBerBtn", 150, "ROBBER");
    panel->btns = {"button", "tab_idle"};
    // Each page is a sibling of the card with the same place and size, so row positions count from
    // the card's centre. Made after the card, the pages draw over it.
    engine::GameObject& tools = Rect(frame, "ToolsGroup", {0.5f, 0.5f}, {0, -270}, {690, 740});
    // The fields, the names below and the first five icons are matched by index alone, so a change
    // of order must be made in all three.
    engine::Ref<engine::GameObject> ToolPanel::*toolRows[] = {
        &ToolPanel::crowbarTrans, &ToolPanel::boxingGloveTrans, &ToolPanel::equipmentTrans,
        &ToolPanel::carKeyTrans, &ToolPanel::pistolTrans};
    const char* toolNames[] = {"Crowbar", "BoxingGlove", "Equipment", "CarKey", "Hun"};
    // Rows sit at y 230, 108, -14, -136 and -258. Being 112 high they leave gaps of 10, and the
    // last ends at -314, inside the card's bottom edge at -370.
    for (int i = 0; i < 5; ++i)
        panel->*toolRows[i] = &AddRow(tools, toolNames[i], i, 230 - 122.0f * static_cast<float>(i));
    engine::GameObject& robber =
        Rect(frame, "PlayerAttributes", {0.5f, 0.5f}, {0, -270}, {690, 740});
    // The robber's attributes are never locked and are bought with coins only.
    for (engine::Ref<engine::GameObject> ToolPanel::*field :
         {&ToolPanel::playerSpeedAttributesTrans, &ToolPanel::powerAttributesTrans}) {
        const bool speed = field == &ToolPanel::playerSpeedAttributesTrans;
        // The two rows reuse the first two row places, 230 and 108, since only one page is meant
        // to show at a time.
        engine::GameObject& row =
            AddRow(robber, speed ? "Speed" : "Power", speed ? 5 : 6, speed ? 230 : 108);
        // Switching off the locked face uncovers the row, and switching off the free button
        // uncovers the upgrade button. Both paths use names AddRow has just given, so the results
        // are used without a null check.
        row.transform().Find("LockScall")->gameObject().SetActive(false);
        row.transform().Find("UnLocak/FreeBtn")->gameObject().SetActive(false);
        panel->*field = &row;
    }
    robber.SetActive(false);
    // The button overhangs the card's corner, 11 past its right edge and 28 above its top. It also
    // overlaps the right tab, and lies over it because it is made later. Its caption is empty; the
    // cross image stands in its place.
    panel->closeBtn =
        &LabelButton(card, "CloseBtn", {318, 360}, {76, 76}, Color::Bytes(235, 80, 70), "", 1);
    Box(panel->closeBtn->gameObject(), "Cross", {}, {44, 44}, Color::White(), "close");
    // Both tabs look at him from one spot: the tools tab straight, the robber tab along its
    // fixed turn.
    StageSpots spots =
        AddStageSpots(canvas, "Tool", kToolStage,
                      {ToolPanel::kRobberView.Normalized() * engine::Vector3{0, 0, 1}, 12, -1.6f});
    // The view direction above is +Z turned by the normalized `kRobberView`, so it keeps unit
    // length and 12 is the real distance.
    panel->playerMarker = spots.player;
    panel->cameraMarker = spots.camera;
    // The frame is hidden once everything is wired; BuildPanels then finds it by name, still
    // inactive, and hands it to the HUD.
    frame.SetActive(false);
}

}  // namespace content::panels
