// The mission panel: a dim layer, a card with the title, the three rows stacked by a vertical
// layout, the line that says what diamonds are, and the close button, opened by the HUD's
// mission button; and the row template
// "MessionItem" with the mission's text, its progress bar and count, the collect button with the
// reward and the double-for-a-video button.
#include "content/panels/panel_parts.h"
#include "content/panels/panels.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout.h"
#include "missions/mission_config_item.h"
#include "missions/mission_system.h"

namespace content::panels {
namespace {

using engine::Color;

constexpr Color kInk = Color::Bytes(70, 48, 36);
constexpr Color kBlue = Color::Bytes(40, 140, 220);

engine::Text& AlignLeft(engine::Text& text) {
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

void BuildMissionItem(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({600, 150});
    auto* back = root.AddComponent<engine::Image>();
    back->SetColor(Color::Bytes(246, 232, 205));
    back->SetSprite("button");
    auto* row = root.AddComponent<MissionConfigItem>();
    Box(root, "Icon", {-250, 10}, {64, 64}, Color::White(), "icon_missions");
    row->infoText = &AlignLeft(Label(root, "Info", {-40, 32}, {340, 40}, "", 26, kInk));
    Box(root, "FileBack", {-40, -26}, {340, 30}, Color::Bytes(150, 120, 100));
    auto* fill = Box(root, "File", {-40, -26}, {340, 30}, Color::Bytes(90, 200, 90))
                     .GetComponent<engine::Image>();
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    row->imgFileAmount = fill;
    row->imgFileAmountText =
        &Label(root, "FileText", {-40, -26}, {340, 30}, "0/1", 22, Color::White());
    engine::GameObject& get =
        Box(root, "GetDiame", {208, 32}, {160, 62}, Color::Bytes(76, 190, 80));
    Label(get, "Btn_Tips", {-34, 0}, {80, 50}, "GET", 26, Color::White());
    Box(get, "Diamond", {22, 0}, {30, 30}, Color::White(), "diamond");
    Label(get, "Diamond_Count", {56, 0}, {50, 40}, "X0", 20, Color::White());
    row->getDiamondsBtn = get.AddComponent<engine::Button>();
    engine::GameObject& twice =
        Box(root, "GetDouble", {208, -34}, {160, 56}, Color::Bytes(255, 150, 40));
    Box(twice, "Video", {-46, 0}, {36, 36}, Color::White(), "panel_video");
    Label(twice, "Text", {14, 0}, {100, 44}, Say(root.world(), "X2", "双倍"), 26, Color::White());
    row->getDiamondsDoubleBtn = twice.AddComponent<engine::Button>();
}

}  // namespace

void RegisterMissionTemplates() {
    engine::World::RegisterTemplate("MessionItem", BuildMissionItem);
}

void AddMissionPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Rect(canvas, "MessionPanel", {0.5f, 0.5f}, {}, {720, 1280});
    panel.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    panel.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    // The dim layer swallows the clicks that miss the card.
    panel.AddComponent<engine::Image>()->SetColor(Color::Bytes(10, 5, 20, 150));
    engine::GameObject& card = Box(panel, "Card", {0, 0}, {660, 700}, Color::Bytes(255, 247, 232));
    engine::GameObject& title = Box(card, "Title", {0, 330}, {420, 84}, kBlue);
    Label(title, "Text", {}, {420, 84}, Say(canvas.world(), "MISSIONS", "任务"), 40,
          Color::White());
    engine::GameObject& area = Rect(card, "MessionArea", {0.5f, 0.5f}, {0, -20}, {620, 560});
    area.AddComponent<engine::VerticalLayout>()->spacing = 24;
    area.GetComponent<engine::VerticalLayout>()->paddingTop = 20;
    auto* system = panel.AddComponent<MissionSystem>();
    system->missionArea = &area;
    system->diamondNote =
        &Label(card, "DiamondNote", {0, -324}, {620, 36},
               Say(canvas.world(), "Diamonds are your trophies: every mission pays some.",
                   "钻石是你的奖杯：每个任务都会奖励钻石。"),
               22, kInk)
             .gameObject();
    engine::Button& close =
        LabelButton(card, "CloseBtn", {300, 330}, {76, 76}, Color::Bytes(235, 80, 70), "", 1);
    Box(close.gameObject(), "Cross", {}, {44, 44}, Color::White(), "close");
    system->closeBtn = &close;
    // Active at load: the panel fills its rows at its first frame, then hides itself. The HUD's
    // mission button opens it by this name.
}

}  // namespace content::panels
