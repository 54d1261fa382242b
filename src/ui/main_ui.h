// The game scene's HUD: the counters, the experience bar where the level rises, floating coin
// labels, the bottom tip, the tool tips, the bottom icons, the click circle that gates forcing a
// lock, and the buttons that open the other panels. It is the panel (GAME, MAIN) of the
// registry; other components talk to it through the game events, and its counters follow the
// game's state (game/game_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_events.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "player/lock_forcing.h"
#include "ui/base_panel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MainUI : public BasePanel {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::GameObject> propTipsTrans;
    engine::Ref<engine::Text> downTipsTrans;
    engine::Ref<engine::GameObject> clickProp;
    engine::Ref<engine::GameObject> downIcon;
    engine::Ref<engine::GameObject> downIconTips;
    engine::Ref<engine::GameObject> CoinGroup;
    engine::Ref<engine::GameObject> ExpGroup;
    engine::Ref<engine::GameObject> ToolBoardPanel;
    engine::Ref<engine::GameObject> dressUpPanel;
    engine::Ref<engine::Button> backHomeBtn;
    engine::Ref<engine::Button> missionSystemBtn;
    engine::Ref<engine::GameObject> setPanel;
    engine::Ref<engine::Button> setButton;
    engine::Ref<engine::Text> islandText;
    engine::Ref<engine::Text> furnitureText;
    engine::Ref<engine::GameObject> lvUpPanel;
    engine::Ref<engine::GameObject> pausePanel;
    // "Drag or use WASD to walk", shown on a fresh save until the robber walks.
    engine::Ref<engine::GameObject> moveHint;
    engine::Ref<engine::Button> doubleMoneyBtn;
    // Shows the remaining double-coin time while a window runs.
    engine::Ref<engine::Text> doubleTimeText;

    static void DeclareMessages(engine::MessageTable& t);

    void InitPanelType() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- event handlers ---
    void ShowDownTips(std::string tipsShow);
    void ShowPropTips(std::string tipsTitleShow, Icon iconShow, std::string downTitleShow);
    void ClickCircle(HudAction action);
    void DownIcon(bool iconIsShow, bool isHave, Icon sprite, bool button, HudAction callBack);
    void DownIconTipsShow(bool isShow, Icon sprite, std::string tips);
    void AddMoneyUIShow(int moneyAdd);
    // A step of experience: the first sign's hint may come up, and the bar and levels redraw.
    void ExperienceChange(int expChange);
    // The level rose: its sound, then its panel.
    void LevelRaised(int lv);

    // --- buttons ---
    void OnBackHomeBtnClick();
    void OnMissionSystemBtnClick();
    void OnSetBtnClick();
    void OnDoubleMoneyBtnClick();
    void OnPropTipsOkBtnClick();
    void OnClickCircleClick();
    // The back action (Esc): the tips card's OK while it is shown, else the top panel's close,
    // else, while nothing holds the game, the pause card.
    void OnBack();

    // --- called by other components ---
    void ToolBoardPanelShow();
    void DressUpShow();
    // A board asks for one of the panels: the game pauses and the panel opens. Without that
    // panel nothing pauses, so the game cannot hang waiting for it to close.
    void OpenBoardPanel(BoardPanel panel);
    // Opens the level-up panel, or, while something else holds the pause, once it ends.
    void PlayerLvUp();
    void ExpShow();

    // The shown bottom tip, empty while none is shown.
    std::string ShownTip() const;
    // The texts of the floating coin labels in flight.
    std::vector<std::string> FloatingLabels() const;
    // The number of circles waiting behind the running one.
    std::size_t QueuedCircles() const { return lock_.Queued(); }
    // Progress of the lock being forced, 0 when none is.
    float CircleProgress() const { return lock_.Progress(); }

private:
    void WireButtons();
    void Listen();
    void ListenToCounters();
    void RedrawCounters();
    void DrawExperience(int experience);
    void RedrawDoubleTime();
    void ShowMissionBadge();
    void ShowMoveHint();
    void HideMoveHintOnceWalked();
    void ExplorationHint();
    void MoneyUIDoAction(engine::GameObject& label, int moneyAdd);
    void ActivateChild(const char* path);
    // The panel buttons do nothing while the game is paused: one modal at a time.
    bool PanelButtonsBlocked() const;
    void OpenPanelButton(engine::Button* button, engine::GameObject* panel);
    engine::Routine HideTipLater();
    engine::Routine ShowOkBtnLater();
    engine::Routine ClickCircleAddSlow();
    void ShowCircle();

    engine::RoutineId tipRoutine_;
    LockForcing lock_;
    bool lvUpPending_ = false;
    // Where the robber stood when the movement hint came up.
    engine::Vector3 hintFrom_;
    bool hintDecided_ = false;
    // The floating label that gathers the coins of the current burst.
    static constexpr double kBurstSeconds = 0.3;
    engine::Ref<engine::GameObject> burstLabel_;
    double burstStarted_ = 0;
    int burstCoins_ = 0;
    std::vector<Connection> connections_;
    // From Awake on: boards may ask before the HUD's first frame.
    Connection boardPanels_;
};
