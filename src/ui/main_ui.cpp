// The HUD's life: registration when created, wiring and listening at the first frame, and the
// listeners removed with it. The panel buttons open their panels only while
// nothing else holds the pause.
#include "ui/main_ui.h"

#include <string>

#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/input/back_action.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "missions/mission_system.h"
#include "panels/modal_panel.h"
#include "ui/sound_setting.h"

namespace {

// Runs the game scene's HUD. Awake registers the panel and connects the board-panel request; Start
// wires the buttons, subscribes to the game's events and takes over the back action; Update polls
// the rest, such as the move hint, the mission badge and a waiting level-up. The mission, settings
// and double-coins buttons share OpenPanelButton, which refuses while the game is held, whereas a
// board panel asked for by event opens without that test.
constexpr engine::Vector3 kHomeSpot{0.56f, 0.449f, -2.89f};

}  // namespace

// The name must match the string that Start gives to Invoke, or the delayed call finds no handler.
void MainUI::DeclareMessages(engine::MessageTable& t) {
    t.Add("ExpShow", &MainUI::ExpShow);
}

// Registration hides the panel, so the HUD has to switch itself on again afterwards.
void MainUI::InitPanelType() {
    BasePanel::InitPanelType();
    gameObject().SetActive(true);
}

void MainUI::Awake() {
    // Set before InitPanelType, which registers under these values; the defaults would file the
    // HUD as the menu's main panel.
    panelInfo.sceneType = SceneType::GAME;
    panelInfo.panelType = PanelType::MAIN;
    if (GameEvents* events = GameService<GameEvents>(world()))
        boardPanels_ = events->boardPanelAsked.Connect(this, &MainUI::OpenBoardPanel);
    InitPanelType();
    SoundSetting::Apply(world());
}

void MainUI::Start() {
    WireButtons();
    Listen();
    ListenToCounters();
    world().Service<engine::BackAction>().SetHandler([this] { OnBack(); });
    Invoke("ExpShow", 0.5f);
}

// Decided once the robber is there: shown on a fresh save (level 1 with no experience and only
// the starting tile).
void MainUI::ShowMoveHint() {
    const GameManager* manager = GameService<GameManager>(world());
    // Returning before hintDecided_ is set makes Update try again next frame, until the manager,
    // its vars and the player all exist.
    if (!moveHint || !manager || !manager->vars || !manager->player) return;
    hintDecided_ = true;
    const GameState& state = manager->State();
    const bool fresh = state.Level() == 1 && state.Experience() == 0 &&
                       manager->vars->gameMapEditor.mapPos.Count() <= 1;
    moveHint->SetActive(fresh);
    hintFrom_ = manager->player->transform().Position();
}

void MainUI::HideMoveHintOnceWalked() {
    if (!moveHint || !moveHint->ActiveSelf()) return;
    const GameManager* manager = GameService<GameManager>(world());
    const engine::GameObject* player = manager ? manager->player.get() : nullptr;
    // Straight-line distance from where the hint was decided, in world units: walking a small
    // circle keeps the hint, and a jump home can end it.
    if (player && (player->transform().Position() - hintFrom_).Magnitude() > 1)
        moveHint->SetActive(false);
}

void MainUI::OnDestroy() {
    // A HUD destroyed before its Start has no connections, and leaves alone the back handler it
    // never set.
    if (connections_.empty()) return;
    connections_.clear();
    world().Service<engine::BackAction>().SetHandler(nullptr);
}

// One back press does one thing: close the top panel, else press the tips card's OK, else open the
// pause panel. The last happens only while nothing holds the game.
void MainUI::OnBack() {
    // A panel opened over the tips card covers it, so it closes first.
    if (ModalPanel::CloseTop(world())) return;
    // The tips card pauses nothing and opens no panel, so it is not in the panels' stack; it
    // closes as its OK does, and not before that button has grown in.
    engine::Transform* ok = propTipsTrans ? propTipsTrans->transform().Find("OkBtn") : nullptr;
    if (ok && propTipsTrans->ActiveInHierarchy()) {
        if (auto* button = ok->gameObject().GetComponent<engine::Button>()) button->Click();
        // An open card uses up the press even if its button does not react, so the pause panel
        // never opens over it.
        return;
    }
    if (pausePanel && !PanelButtonsBlocked()) pausePanel->SetActive(true);
}

void MainUI::Listen() {
    GameEvents* found = GameService<GameEvents>(world());
    if (!found) return;
    GameEvents& events = *found;
    connections_.push_back(events.downTips.Connect(this, &MainUI::ShowDownTips));
    connections_.push_back(events.propTips.Connect(this, &MainUI::ShowPropTips));
    connections_.push_back(events.clickProp.Connect(this, &MainUI::ClickCircle));
    connections_.push_back(events.downIcon.Connect(this, &MainUI::DownIcon));
    connections_.push_back(events.downIconTips.Connect(this, &MainUI::DownIconTipsShow));
    connections_.push_back(events.coinsGained.Connect(this, &MainUI::AddMoneyUIShow));
}

void MainUI::WireButtons() {
    // Takes a null button, so a HUD without one of these controls still wires the others. The
    // handler is a member pointer, which lets one lambda serve them all.
    auto wire = [this](engine::Button* button, void (MainUI::*handler)()) {
        if (button) button->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    wire(backHomeBtn.get(), &MainUI::OnBackHomeBtnClick);
    wire(missionSystemBtn.get(), &MainUI::OnMissionSystemBtnClick);
    wire(setButton.get(), &MainUI::OnSetBtnClick);
    wire(doubleMoneyBtn.get(), &MainUI::OnDoubleMoneyBtnClick);
    if (propTipsTrans) {
        if (engine::Transform* ok = propTipsTrans->transform().Find("OkBtn"))
            wire(ok->gameObject().GetComponent<engine::Button>(), &MainUI::OnPropTipsOkBtnClick);
    }
    if (clickProp) wire(clickProp->GetComponent<engine::Button>(), &MainUI::OnClickCircleClick);
}

void MainUI::Update() {
    RedrawDoubleTime();
    ShowMissionBadge();
    if (!hintDecided_) ShowMoveHint();
    HideMoveHintOnceWalked();
    // A level-up that came during a hold waits in lvUpPending_ and is played on the first frame
    // after the game is released.
    if (!GameHeld(world())) {
        if (lvUpPending_) PlayerLvUp();
        return;
    }
    // Reached only while the game is held, so the stick's background is not left on the screen
    // under a panel.
    if (engine::Transform* stick = transform().Find("Joystick-Left/BackGround"))
        stick->gameObject().SetActive(false);
}

void MainUI::ShowMissionBadge() {
    engine::Transform* badge =
        missionSystemBtn ? missionSystemBtn->transform().Find("Badge") : nullptr;
    if (badge) badge->gameObject().SetActive(MissionSystem::AnyCollectable(world()));
}

bool MainUI::PanelButtonsBlocked() const {
    return GameHeld(world());
}

void MainUI::OpenPanelButton(engine::Button* button, engine::GameObject* panel) {
    // Tested before the effect, so a blocked button gives neither sound nor movement. A missing
    // panel still gets the press effect.
    if (PanelButtonsBlocked()) return;
    if (button) TweenAndSound(button->transform(), TweenEffectTypeButton::BIG);
    if (panel) panel->SetActive(true);
}

void MainUI::OnMissionSystemBtnClick() {
    // Found by this exact child name, spelling included; without it the button is pressed but
    // opens nothing.
    engine::Transform* panel = transform().Find("MessionPanel");
    OpenPanelButton(missionSystemBtn.get(), panel ? &panel->gameObject() : nullptr);
}

void MainUI::OnSetBtnClick() {
    OpenPanelButton(setButton.get(), setPanel.get());
}

void MainUI::OnDoubleMoneyBtnClick() {
    engine::Transform* panel = transform().Find("DoubleCoinPanel");
    OpenPanelButton(doubleMoneyBtn.get(), panel ? &panel->gameObject() : nullptr);
}

void MainUI::ToolBoardPanelShow() {
    if (ToolBoardPanel) ToolBoardPanel->SetActive(true);
}

void MainUI::DressUpShow() {
    if (dressUpPanel) dressUpPanel->SetActive(true);
}

void MainUI::OpenBoardPanel(BoardPanel panel) {
    const bool tools = panel == BoardPanel::Tools;
    // Checked first because the two show methods pass over a missing panel silently, while a
    // request from a board should leave a trace in the log.
    if (!(tools ? ToolBoardPanel : dressUpPanel)) {
        engine::Log::Error(std::string("the HUD has no ") + BoardPanelName(panel));
        return;
    }
    // The panel holds the game while it is open.
    tools ? ToolBoardPanelShow() : DressUpShow();
}

void MainUI::OnBackHomeBtnClick() {
    if (backHomeBtn) TweenAndSound(backHomeBtn->transform(), TweenEffectTypeButton::BIG);
    GameManager* manager = GameService<GameManager>(world());
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    if (!player) return;
    engine::Transform* t = &player->transform();
    // The jump is immediate; the tweens that follow only animate the scale at the new place.
    t->SetPosition(kHomeSpot);
    // Shrinks to 0.6 in 0.5 s, then swings up to 1 and back in two loops of 0.4 s, 1.3 s in all.
    // The yoyo ends where it began, at 0.6, so the last callback must restore full size. The
    // callbacks hold a plain pointer to the player's transform, which has to live until they have
    // run.
    engine::Tweens::Scale(*t, 0.6f, 0.5f).OnComplete([t] {
        engine::Tweens::Scale(*t, engine::Vector3::One(), 0.4f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([t] { t->SetLocalScale(engine::Vector3::One()); });
    });
}
