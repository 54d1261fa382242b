// The nightclub's upgrade panel, a child "YeZongHuiPanel" of the HUD's main panel: a dim layer
// over the whole screen, a card with the capacity row and the earning-speed row (level, bar,
// price on the buy button) and a close button. It stands at local y -640 when shown, which
// puts the 1280-high layer exactly over the screen.
#include <string>

#include "buildings/ye_zong_hui_panel.h"
#include "content/buildings/buildings.h"
#include "content/world/tile_parts.h"
#include "core/manger_vars.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::buildings {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float kHiddenY = -1200;

engine::GameObject& Rect(engine::GameObject& parent, std::string name, Vector2 anchor,
                         Vector2 position, Vector2 size) {
    engine::GameObject& object =
        world::AddChild(parent, std::move(name), {position.x, position.y, 0});
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    return object;
}

engine::Text& AddLabel(engine::GameObject& object, std::string text, int size, Color color) {
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return *label;
}

std::string Say(const char* english, const char* chinese) {
    return MangerVars::GetMangerVars().isChinese ? chinese : english;
}

// A row: its title on the left, "Lv" and the bar "LvFile" in the middle, "BuyBtn" on the right.
engine::GameObject& AddRow(engine::GameObject& card, const char* name, std::string title, float y) {
    const Vector2 middle{0.5f, 0.5f};
    engine::GameObject& row = Rect(card, name, middle, {0, y}, {520, 130});
    row.AddComponent<engine::Image>()->SetColor(Color::Bytes(245, 235, 215));
    AddLabel(Rect(row, "Title", middle, {-150, 32}, {200, 40}), std::move(title), 28,
             Color::Bytes(70, 50, 40));
    AddLabel(Rect(row, "Lv", middle, {-150, -12}, {200, 40}), "Lv 1", 30,
             Color::Bytes(200, 60, 150));
    engine::GameObject& barBack = Rect(row, "LvBack", middle, {-60, -45}, {380, 18});
    barBack.AddComponent<engine::Image>()->SetColor(Color::Bytes(90, 70, 90));
    engine::GameObject& bar = Rect(row, "LvFile", middle, {-60, -45}, {380, 18});
    auto* fill = bar.AddComponent<engine::Image>();
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetColor(Color::Bytes(255, 60, 190));
    fill->SetFillAmount(0.1f);
    engine::GameObject& buy = Rect(row, "BuyBtn", middle, {175, 20}, {150, 70});
    buy.AddComponent<engine::Image>()->SetColor(Color::Bytes(90, 200, 80));
    buy.AddComponent<engine::Button>();
    AddLabel(Rect(buy, "Text", middle, {}, {150, 70}), "500", 30, Color::White())
        .SetRaycastTarget(false);
    return row;
}

}  // namespace

void AddYeZongHuiPanel(engine::GameObject& mainPanel) {
    engine::GameObject& panel =
        Rect(mainPanel, "YeZongHuiPanel", {0.5f, 1}, {0, kHiddenY}, {720, 1280});
    // The dim layer swallows the clicks that miss the card.
    panel.AddComponent<engine::Image>()->SetColor(Color::Bytes(10, 5, 20, 150));
    engine::GameObject& card = Rect(panel, "Card", {0.5f, 0.5f}, {0, -120}, {580, 470});
    card.AddComponent<engine::Image>()->SetColor(Color::Bytes(255, 248, 235));
    engine::GameObject& title = Rect(card, "Title", {0.5f, 1}, {0, 0}, {420, 80});
    title.AddComponent<engine::Image>()->SetColor(Color::Bytes(120, 40, 150));
    AddLabel(Rect(title, "Text", {0.5f, 0.5f}, {}, {420, 80}), Say("NIGHTCLUB", "夜总会"), 40,
             Color::Bytes(255, 230, 90));
    auto* component = panel.AddComponent<YeZongHuiPanel>();
    component->capacityTrans = &AddRow(card, "Capacity", Say("Capacity", "容量"), 60);
    component->earning_Speed =
        &AddRow(card, "EarningSpeed", Say("Earning speed", "赚钱速度"), -100);
    engine::GameObject& close = Rect(card, "CloseBtn", {1, 1}, {-10, -10}, {70, 70});
    close.AddComponent<engine::Image>()->SetColor(Color::Bytes(235, 80, 70));
    AddLabel(Rect(close, "Text", {0.5f, 0.5f}, {}, {70, 70}), "X", 36, Color::White())
        .SetRaycastTarget(false);
    component->closeBtn = close.AddComponent<engine::Button>();
    panel.SetActive(false);
}

}  // namespace content::buildings
