// The bot's hands on the panels: it presses through whatever panel opens (doubled coins where
// offered), buys at the tool board the upgrade it came for, taps the click circle, closes the
// card that announces a new tool and now and then asks the HUD for doubled coins.
#include "app/autoplay/autoplay.h"

#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "panels/modal_panel.h"
#include "panels/ui_manager.h"

namespace app {
namespace {

// How long the bot waits at the tool panel for the button it wants to show.
constexpr double kPanelPatience = 2;
// The tool panel's rows, in the order of the tool levels.
constexpr const char* kToolRowPaths[autoplay::kToolRows] = {
    "ToolsGroup/Crowbar", "ToolsGroup/BoxingGlove", "ToolsGroup/Equipment", "ToolsGroup/CarKey",
    "ToolsGroup/Hun"};

}  // namespace

bool Autoplay::UsePanels(engine::World& world) {
    if (ModalPanel* top = ModalPanel::Top(world)) {
        if (top->gameObject().Name() == "ToolPanel") {
            UseToolPanel(world, top->gameObject());
            return true;
        }
        for (const char* name : {"DoubleCoinBtn", "GetCoinBtn", "CloseBtn"}) {
            if (finger_.Press(world, top->gameObject(), name)) break;
        }
        return true;
    }
    panelSince_.reset();
    auto* panels = FindGameService<UIManager>(world);
    engine::Transform* hud = panels ? panels->GetPanel(SceneType::GAME, PanelType::MAIN) : nullptr;
    const GameManager* manager = FindGameService<GameManager>(world);
    if (!hud || !manager) return false;
    const double now = world.clock().time;
    if (const engine::Transform* circle = hud->Find("ClickProp");
        circle && circle->gameObject().ActiveInHierarchy()) {
        if (now >= nextTap_ && finger_.Press(world, hud->gameObject(), "ClickProp"))
            nextTap_ = now + kTapPeriod;
        return true;
    }
    // The card that announces a new tool holds no game but covers the HUD's buttons.
    if (const engine::Transform* card = hud->Find("PropTips");
        card && card->gameObject().ActiveInHierarchy()) {
        finger_.Press(world, card->gameObject(), "OkBtn");
        return false;
    }
    if (manager->State().CoinFactor() == 1 && now >= nextDouble_ &&
        finger_.Press(world, hud->gameObject(), "DoubleButton")) {
        nextDouble_ = now + kDoublePeriod;
    }
    return false;
}

void Autoplay::UseToolPanel(engine::World& world, engine::GameObject& panel) {
    // A press lands as the finger lifts; the next one waits a frame.
    if (lifted_) return;
    const double now = world.clock().time;
    if (!panelSince_) panelSince_ = now;
    const autoplay::ToolLevels levels = autoplay::ReadToolLevels();
    if (upgrade_ && levels[upgrade_->row] < upgrade_->level &&
        now - *panelSince_ < kPanelPatience) {
        engine::Transform* row = panel.transform().Find(kToolRowPaths[upgrade_->row]);
        if (row) finger_.Press(world, row->gameObject(), "UpOnBtn");
        return;
    }
    upgrade_.reset();
    // The panel leaves the player on its stage: the errand to the board is over.
    if (finger_.Press(world, panel, "CloseBtn") && errand_ &&
        errand_->job == autoplay::Job::Upgrade)
        errand_.reset();
}

}  // namespace app
