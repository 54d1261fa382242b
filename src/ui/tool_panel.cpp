// Filling the rows, buying and free levels, and the two tabs.
#include "ui/tool_panel.h"

#include "core/saturating.h"

#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/android_ads_bridge.h"
#include "game/game_manager.h"
#include "ui/tool_panel_rows.h"

namespace {

constexpr float kTabTurnSeconds = 0.5f;

// Gives null when either the path or the component is missing. Callers test for that, so a row may
// lack a part and the rest of it is still filled.
template <class T>
T* Part(engine::GameObject& row, std::string_view path) {
    engine::Transform* found = row.transform().Find(path);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

void Show(engine::GameObject& row, std::string_view path, bool shown) {
    if (engine::Transform* found = row.transform().Find(path)) found->gameObject().SetActive(shown);
}

void SetText(engine::GameObject& row, std::string_view path, const std::string& text) {
    if (auto* label = Part<engine::Text>(row, path)) label->SetText(text);
}

bool Chinese(const engine::World& world) {
    return GameConfigOf(world).isChinese;
}

void SetTabLabel(engine::Button* tab, const char* text) {
    if (!tab) return;
    if (auto* label = Part<engine::Text>(tab->gameObject(), "Text")) label->SetText(text);
}

}  // namespace

// Invoke in OnEnable finds the method by this text, so the two strings must stay the same.
void ToolPanel::DeclareMessages(engine::MessageTable& t) {
    t.Add("InitPanel", &ToolPanel::InitPanel);
}

const char* ToolPanel::StateName(RowState state) {
    switch (state) {
        case RowState::Locked:
            return "locked";
        case RowState::Top:
            return "top";
        case RowState::Buy:
            return "buy";
        case RowState::Free:
            return "free";
    }
    return "?";
}

// The level is the one already reached, so the first purchase, at level 0, costs 100; with k = 50,
// going from level 3 to 4 costs 250. The product is taken in 64 bits so that it cannot overflow
// before the addition.
std::int32_t ToolPanel::Cost(std::size_t row, std::int32_t level) {
    return SaturatingAdd(100, std::int64_t{level} * tool_rows::At(row).k);
}

void ToolPanel::Start() {
    // The base wires the close button, so leaving this call out would leave the panel without one
    // that works.
    StagedPanel::Start();
    for (std::size_t row = 0; row < kRowCount; ++row) {
        engine::GameObject* object = RowObject(row);
        if (!object) {
            engine::Log::Warning(std::string("ToolPanel: no row for ") + tool_rows::At(row).key);
            continue;
        }
        if (auto* buy = Part<engine::Button>(*object, "UnLocak/UpOnBtn"))
            buy->onClick.AddListener(*this, [this, row] { Upgrade(row); });
        if (auto* free = Part<engine::Button>(*object, "UnLocak/FreeBtn"))
            free->onClick.AddListener(*this, [this, row] { AskForFreeLevel(row); });
        // The row's name and the tab labels are written once, here; the level, price and gain
        // texts change with each level and belong to FillRow.
        const tool_rows::Row& info = tool_rows::At(row);
        SetText(*object, "UnLocak/Text", Chinese(world()) ? info.chinese : info.english);
    }
    if (toolBtn) toolBtn->onClick.AddListener(*this, [this] { OnToolBtnClick(); });
    if (proBBerBtn) proBBerBtn->onClick.AddListener(*this, [this] { OnProBBerBtnClick(); });
    SetTabLabel(toolBtn.get(), Chinese(world()) ? "工具" : "TOOLS");
    SetTabLabel(proBBerBtn.get(), Chinese(world()) ? "角色升级" : "ROBBER");
}

void ToolPanel::OnEnable() {
    // The base resets the closing flag, slides the panel in and stages player and camera, so it
    // has to run at each opening.
    StagedPanel::OnEnable();
    // The tabs show which page opens, the one left last time.
    const engine::Transform* tools = transform().Find("ToolsGroup");
    SelectTab(!tools || tools->gameObject().ActiveSelf());
    // The rows are filled again at each opening, a tenth of a second in, and so take up coins and
    // levels gained since the last one.
    Invoke("InitPanel", 0.1f);
}

// The same index picks the object here and the data in tool_rows, so both tables must keep one
// order, or a row would show and sell another row's upgrade. The index is not checked: callers
// stay below kRowCount.
engine::GameObject* ToolPanel::RowObject(std::size_t row) const {
    return (this->*kToolPanelRows[row]).get();
}

ToolPanel::RowView ToolPanel::ViewOf(const engine::World& world, std::size_t row) {
    const GameState& progress = ReadStateOf(world);
    const tool_rows::Row& info = tool_rows::At(row);
    const std::int32_t level = progress.LevelOf(info.upgrade);
    const std::int32_t cost = Cost(row, level);
    // The later tests override the earlier ones: Locked wins over Top, and Top over Buy and Free.
    // A level 10 row with plenty of coins is first Buy and then Top. Coins equal to the cost are
    // enough to buy.
    RowState state = progress.Coins() >= cost ? RowState::Buy : RowState::Free;
    if (level >= kTopLevel) state = RowState::Top;
    if (!info.Unlocked(progress)) state = RowState::Locked;
    return {info.key, level, cost, state};
}

std::vector<ToolPanel::RowView> ToolPanel::Rows(const engine::World& world) {
    std::vector<RowView> rows;
    for (std::size_t row = 0; row < kRowCount; ++row)
        rows.push_back(ViewOf(world, row));
    return rows;
}

void ToolPanel::InitPanel() {
    for (std::size_t row = 0; row < kRowCount; ++row)
        FillRow(row);
}

void ToolPanel::FillRow(std::size_t row) {
    engine::GameObject* object = RowObject(row);
    if (!object) return;
    const tool_rows::Row& info = tool_rows::At(row);
    const RowView view = ViewOf(world(), row);
    const bool tool = info.IsTool();
    const bool top = view.state == RowState::Top;
    // Only tool rows switch their lock and free button. The speed and power rows keep the buy
    // button even when coins are short, and Upgrade then turns the press down.
    if (tool) {
        Show(*object, "UnLocak", view.state != RowState::Locked);
        Show(*object, "LockScall", view.state == RowState::Locked);
        Show(*object, "UnLocak/FreeBtn", view.state == RowState::Free);
        Show(*object, "UnLocak/UpOnBtn", view.state != RowState::Free);
    }
    // Level 3 of 10 fills 0.3 of the bar. Without the cast the integer division would give 0 for
    // each level below the top.
    if (auto* fill = Part<engine::Image>(*object, "UnLocak/File"))
        fill->SetFillAmount(static_cast<float>(view.level) / kTopLevel);
    SetText(*object, "UnLocak/Lv",
            (Chinese(world()) ? "等级 " : "Level ") + std::to_string(view.level));
    // A row at the top sells nothing, so it shows no price to pay.
    SetText(*object, "UnLocak/UpOnBtn/Text",
            top ? (Chinese(world()) ? "满级" : "MAX") : "＄" + std::to_string(view.cost));
    if (auto* buy = Part<engine::Button>(*object, "UnLocak/UpOnBtn")) buy->SetInteractable(!top);
    SetText(*object, "UnLocak/Next",
            top ? (Chinese(world()) ? "已是最高级" : "Top level reached")
                : info.gives(view.level + 1, Chinese(world())));
}

// The state is worked out afresh at the press, not taken from what the row shows, because the
// coins may have changed since the last fill.
void ToolPanel::Upgrade(std::size_t row) {
    GameState* state = GameStateOf(world());
    if (!state || row >= kRowCount) return;
    const RowView view = ViewOf(world(), row);
    if (view.state == RowState::Locked || view.state == RowState::Top) return;
    if (state->Coins() < view.cost) return;
    state->BuyLevel(tool_rows::At(row).upgrade, view.cost);
    // All rows are filled again, not just this one, since the coins spent may turn other rows from
    // Buy to Free.
    InitPanel();
}

void ToolPanel::AskForFreeLevel(std::size_t row) {
    GameManager* manager = GameService<GameManager>(world());
    if (!manager || row >= kRowCount) return;
    const RowState state = ViewOf(world(), row).state;
    if (state == RowState::Locked || state == RowState::Top) return;
    // The level waits for the host's answer; it is dropped if the panel is gone by then.
    engine::Ref<ToolPanel> self = this;
    // The reward is registered before the video is asked for, so that even an immediate answer
    // finds it waiting.
    manager->AwaitRewardedVideo([self, row] {
        if (self) self->FreeLevel(row);
    });
    if (auto* ads = GameService<AndroidAdsBridge>(world())) ads->ShowRewardedVideo(kFreeLevelVideo);
}

// The top level is tested again because the row may have gained levels between the request and the
// answer. No coins are taken.
void ToolPanel::FreeLevel(std::size_t row) {
    GameState* state = GameStateOf(world());
    const Upgradable upgrade = tool_rows::At(row).upgrade;
    if (!state || state->LevelOf(upgrade) >= kTopLevel) return;
    state->RaiseLevel(upgrade);
    InitPanel();
}

// Turns the camera back to the stage marker's view after the robber tab has turned it away; its
// position is not touched.
void ToolPanel::OnToolBtnClick() {
    SelectTab(true);
    if (engine::Camera* camera = engine::Camera::Main(); camera && cameraMarker)
        engine::Tweens::RotateQuaternion(camera->transform(), cameraMarker->transform().Rotation(),
                                         kTabTurnSeconds);
}

void ToolPanel::OnProBBerBtnClick() {
    SelectTab(false);
    if (engine::Camera* camera = engine::Camera::Main())
        engine::Tweens::RotateQuaternion(camera->transform(), ToolPanel::kRobberView,
                                         kTabTurnSeconds);
}

// The page left active here is also the panel's memory of the tab: OnEnable reads the state of
// ToolsGroup to choose the tab at the next opening.
void ToolPanel::SelectTab(bool tools) {
    struct Tab {
        engine::Button* button;
        bool selected;
    };
    for (const Tab tab : {Tab{toolBtn.get(), tools}, Tab{proBBerBtn.get(), !tools}}) {
        if (!tab.button) continue;
        if (auto* image = tab.button->gameObject().GetComponent<engine::Image>()) {
            image->SetSprite(btns[tab.selected ? 0 : 1]);
        }
    }
    if (engine::Transform* page = transform().Find("PlayerAttributes"))
        page->gameObject().SetActive(!tools);
    if (engine::Transform* page = transform().Find("ToolsGroup"))
        page->gameObject().SetActive(tools);
}
