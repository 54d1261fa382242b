// The dress-up panel: a strip over the staged robber to turn him by dragging, and a card at the
// bottom with the title, the outfit's name between two arrows, and the close button.
#include "content/panels/panel_parts.h"
#include "content/panels/panels.h"
#include "content/panels/stage_spots.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dress_up_panel.h"

namespace content::panels {

using engine::Color;

void AddDressUpPanel(engine::GameObject& canvas) {
    // Hung from the canvas's top centre at the staged panels' hidden height, so it is built out of
    // view.
    engine::GameObject& frame =
        Rect(canvas, "DressUpPanel", {0.5f, 1}, {0, StagedPanel::kHiddenY}, {720, 1280});
    frame.AddComponent<engine::Image>()->SetColor(Color::Clear());
    auto* panel = frame.AddComponent<DressUpPanel>();
    // The strip spans heights -100 to 600 and the card -610 to -270, so a drag on the robber does
    // not start over the card's buttons.
    engine::GameObject& strip = Box(frame, "TurnArea", {0, 250}, {720, 700}, Color::Clear(), "");
    panel->turnArea = strip.AddComponent<engine::DragArea>();
    engine::GameObject& card =
        Box(frame, "Card", {0, -440}, {660, 340}, Color::Bytes(255, 247, 232));
    engine::GameObject& title = Box(card, "Title", {0, 150}, {360, 76}, Color::Bytes(150, 70, 200));
    Label(title, "Text", {}, {360, 76}, Say(canvas.world(), "DRESS UP", "换装"), 36,
          Color::Bytes(255, 230, 90));
    // Starts empty; the panel keeps the pointer so that the name can be set later.
    panel->outfitName =
        &Label(card, "OutfitName", {0, 20}, {340, 70}, "", 36, Color::Bytes(70, 48, 36));
    const Color arrow = Color::Bytes(240, 120, 60);
    // The arrows' inner edges lie 185 from the middle and the name's box ends at 170, which leaves
    // a gap of 15 on each side.
    panel->prevBtn = &LabelButton(card, "PrevBtn", {-240, 20}, {110, 110}, arrow, "<", 56);
    panel->nextBtn = &LabelButton(card, "NextBtn", {240, 20}, {110, 110}, arrow, ">", 56);
    Label(card, "Hint", {0, -90}, {600, 40},
          Say(canvas.world(), "Drag the robber to turn him round", "拖动角色可旋转查看"), 24,
          Color::Bytes(120, 100, 90));
    // Reaches 15 below the card's edge, down to -625 in the frame, still inside its bottom at
    // -640.
    panel->closeBtn =
        &LabelButton(card, "CloseBtn", {0, -150}, {240, 70}, Color::Bytes(76, 190, 80),
                     Say(canvas.world(), "DONE", "完成"), 32);
    StageSpots spots = AddStageSpots(canvas, "Dress", kDressStage, {{0, -0.2f, 1}, 6, 0.2f});
    panel->playerMarker = spots.player;
    panel->cameraMarker = spots.camera;
    // Switched off last, once the panel's fields are filled; it stays inactive until something
    // activates it.
    frame.SetActive(false);
}

}  // namespace content::panels
