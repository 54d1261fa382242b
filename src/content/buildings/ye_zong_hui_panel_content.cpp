// The nightclub's upgrade panel, a child "YeZongHuiPanel" of the HUD's main panel: a dim layer,
// a card with the capacity row and the earning-speed row (level, bar, price on the buy button)
// and a close button. The panel is the 720 x 1280 layout hung from the top of the screen: it
// stands at local y -640 when shown, exactly over the layout, and slides up out of view.
#include <string>

#include "buildings/ye_zong_hui_panel.h"
#include "content/buildings/buildings.h"
#include "content/ui/ui_widgets.h"
#include "core/manger_vars.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace content::buildings {
namespace {

using engine::Color;
using engine::Vector2;
namespace ui = content::ui;

constexpr float kHiddenY = -1200;
constexpr Vector2 kMiddle{0.5f, 0.5f};
const Color kNeon = Color::Bytes(255, 60, 190);

std::string Say(const char* english, const char* chinese) {
    return MangerVars::GetMangerVars().isChinese ? chinese : english;
}

ui::LabelDef Ink(std::string text, int size, Color color) {
    return {std::move(text), size, color, engine::TextAnchor::MiddleLeft, 0};
}

// A row: its title and "Lv" on the left, the bar "LvFile" under them, "BuyBtn" on the right.
engine::GameObject& AddRow(engine::GameObject& card, const char* name, std::string title, float y) {
    engine::GameObject& row = ui::Picture(card, name, ui::At(kMiddle, {0, y}, {520, 140}), "card",
                                          Color::Bytes(245, 232, 250));
    ui::Label(row, "Title", ui::At(kMiddle, {-70, 38}, {340, 40}),
              Ink(std::move(title), 30, ui::colors::kInk));
    ui::Label(row, "Lv", ui::At(kMiddle, {-70, 0}, {340, 40}), Ink("Lv 1", 30, kNeon));
    ui::Picture(row, "LvBack", ui::At(kMiddle, {-70, -40}, {340, 22}), "pill",
                Color::Bytes(90, 70, 90));
    engine::GameObject& bar =
        ui::Picture(row, "LvFile", ui::At(kMiddle, {-70, -40}, {340, 22}), "pill", kNeon);
    auto* fill = bar.GetComponent<engine::Image>();
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.1f);
    ui::RaisedButton(row, "BuyBtn", ui::At(kMiddle, {175, 0}, {150, 90}), ui::colors::kGreen,
                     "500");
    return row;
}

}  // namespace

void AddYeZongHuiPanel(engine::GameObject& mainPanel) {
    engine::GameObject& panel =
        ui::Box(mainPanel, "YeZongHuiPanel", ui::At({0.5f, 1}, {0, kHiddenY}, {720, 1280}));
    engine::GameObject& card = ui::Card(panel, {580, 500}, Say("NIGHTCLUB", "夜总会"));
    auto* component = panel.AddComponent<YeZongHuiPanel>();
    component->capacityTrans = &AddRow(card, "Capacity", Say("Capacity", "容量"), 50);
    component->earning_Speed =
        &AddRow(card, "EarningSpeed", Say("Earning speed", "赚钱速度"), -120);
    component->closeBtn = ui::CloseButton(card);
    panel.SetActive(false);
}

}  // namespace content::buildings
