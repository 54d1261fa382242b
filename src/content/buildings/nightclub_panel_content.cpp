// The nightclub's upgrade panel, a child "YeZongHuiPanel" of the HUD's main panel, laid out like
// the tool panel: a clear screen that keeps clicks off the game, and a card over the lower part
// with the capacity row and the earning-speed row (icon, level, bar, price on the buy button)
// and a close button, so the club stays in view above it. The panel is the 720 x 1280 layout
// hung from the top of the screen by its centre: at local y -640, where it slides to when
// shown, it lies exactly over the layout.
#include <string>

#include "buildings/nightclub_panel.h"
#include "content/buildings/buildings.h"
#include "content/ui/ui_widgets.h"
#include "core/game_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace content::buildings {
namespace {

using engine::Color;
using engine::Vector2;
namespace ui = content::ui;

constexpr float kHiddenY = -1200;
constexpr Vector2 kMiddle{0.5f, 0.5f};
const Color kRow = Color::Bytes(246, 232, 205);
const Color kLevel = Color::Bytes(200, 90, 30);

ui::LabelDef Ink(std::string text, int size, Color color) {
    return {std::move(text), size, color, engine::TextAnchor::MiddleLeft, 0};
}

// A row: its icon, its title and its level "Lv" over the bar "LvFile", "BuyBtn" with the price on
// the right.
engine::GameObject& AddRow(engine::GameObject& card, const char* name, const char* icon,
                           std::string title, float y) {
    engine::GameObject& row =
        ui::Picture(card, name, ui::At(kMiddle, {0, y}, {580, 140}), "button", kRow);
    ui::Picture(row, "Icon", ui::At(kMiddle, {-236, 4}, {84, 84}), icon);
    ui::Label(row, "Title", ui::At(kMiddle, {-40, 34}, {290, 40}),
              Ink(std::move(title), 30, ui::colors::kInk));
    ui::Label(row, "Lv", ui::At(kMiddle, {-40, -2}, {290, 34}), Ink("Level 1", 26, kLevel));
    ui::Picture(row, "LvBack", ui::At(kMiddle, {-40, -38}, {290, 20}), "pill",
                Color::Bytes(150, 120, 100));
    engine::GameObject& bar = ui::Picture(row, "LvFile", ui::At(kMiddle, {-40, -38}, {290, 20}),
                                          "pill", Color::Bytes(255, 190, 40));
    auto* fill = bar.GetComponent<engine::Image>();
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.1f);
    ui::RaisedButton(row, "BuyBtn", ui::At(kMiddle, {195, 0}, {150, 90}), ui::colors::kGreen,
                     "500");
    return row;
}

}  // namespace

void AddNightclubPanel(engine::GameObject& mainPanel) {
    engine::GameObject& panel = ui::Box(
        mainPanel, "YeZongHuiPanel", {{0.5f, 1}, {0.5f, 1}, kMiddle, {0, kHiddenY}, {720, 1280}});
    ui::AddSprite(panel, "", Color::Clear());
    engine::GameObject& card = ui::Card(panel, ui::At(kMiddle, {0, -320}, {640, 420}),
                                        Say(mainPanel.world(), "NIGHTCLUB", "夜总会"));
    auto* component = panel.AddComponent<NightclubPanel>();
    component->capacityTrans =
        &AddRow(card, "Capacity", "icon_double", Say(mainPanel.world(), "Capacity", "容量"), 80);
    component->earning_Speed = &AddRow(card, "EarningSpeed", "panel_speed",
                                       Say(mainPanel.world(), "Earning speed", "赚钱速度"), -80);
    component->closeBtn = ui::CloseButton(card);
    panel.SetActive(false);
}

}  // namespace content::buildings
