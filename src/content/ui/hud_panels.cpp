// The HUD's panels: level-up, double coins, settings, and the tool tips card. Each modal panel
// fills the screen with a dim layer that swallows stray clicks and shows a card in the middle.
#include <string>

#include "content/buildings/buildings.h"
#include "content/ui/hud.h"
#include "content/ui/ui_widgets.h"
#include "core/game_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/double_money_panel.h"
#include "ui/main_ui.h"
#include "ui/pause_panel.h"
#include "ui/player_lv_up_panel.h"
#include "ui/set_panel.h"

namespace content::ui {
namespace {

using engine::Vector2;

// Builds the HUD's panels in one pass, each as a full-screen child of the HUD object. The
// level-up, double-coins, settings and pause builders get a hidden panel and its card from
// ModalCard, place widgets on the card, then add a component to the panel and hand it pointers to
// its buttons. PropTips lays out its layer by hand and adds no component. MainUI keeps pointers to
// the tips, level-up, settings and pause panels. Pause reads the settings pointer back, so
// Settings has to run before it. Offsets count from kMiddle, the parent's centre, with y growing
// upwards.
constexpr Vector2 kMiddle{0.5f, 0.5f};

void LevelUp(MainUI& hud) {
    engine::GameObject* panel = nullptr;
    // ModalCard returns the card and sets `panel` through its last argument. Widgets go on the
    // card, while the component goes on the panel, the object that is shown and hidden as a whole.
    engine::GameObject& card = ModalCard(hud.gameObject(), "PlayerLvUpPanel", {560, 560},
                                         Say(hud.world(), "LEVEL UP!", "升级了！"), panel);
    engine::GameObject& star = Picture(card, "Star", At(kMiddle, {0, 110}, {170, 170}), "star");
    Label(card, "Reward", At(kMiddle, {0, -10}, {480, 60}),
          {Say(hud.world(), "A shower of coins!", "金币雨！"), 34, colors::kInk,
           engine::TextAnchor::MiddleCenter, 0});
    auto* lvUp = panel->AddComponent<PlayerLvUpPanel>();
    // A child of the star, so the number moves with it. The text starts empty and is written
    // through levelText.
    lvUp->levelText = &Label(star, "Level", At(kMiddle, {0, 2}, {150, 90}), {"", 64});
    // Two 210-wide buttons centred at -120 and 120 leave a gap of 30 between them and 55 to each
    // side of the 560-wide card.
    lvUp->getCoinBtn = &RaisedButton(card, "GetCoinBtn", At(kMiddle, {-120, -140}, {210, 100}),
                                     colors::kGreen, "Got It");
    lvUp->doubleCoinBtn = &RaisedButton(card, "DoubleCoinBtn", At(kMiddle, {120, -140}, {210, 100}),
                                        colors::kOrange, Say(hud.world(), "x2 Coins", "双倍金币"));
    lvUp->closeBtn = CloseButton(card);
    hud.lvUpPanel = panel;
}

void DoubleCoins(MainUI& hud) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& card = ModalCard(hud.gameObject(), "DoubleCoinPanel", {560, 520},
                                         Say(hud.world(), "DOUBLE COINS", "双倍金币"), panel);
    Picture(card, "Coins", At(kMiddle, {0, 90}, {160, 160}), "icon_double");
    // The offer text is the panel's own child "Text".
    Label(*panel, "Text", At(kMiddle, {0, -20}, {500, 60}),
          {"", 34, colors::kInk, engine::TextAnchor::MiddleCenter, 0});
    // The component shares its object with the child "Text"; the buttons sit one level down on the
    // card, so it gets them as pointers.
    auto* doubleMoney = panel->AddComponent<DoubleMoneyPanel>();
    doubleMoney->doubleCoinBtn =
        &RaisedButton(card, "DoubleCoinBtn", At(kMiddle, {0, -140}, {300, 100}), colors::kOrange,
                      Say(hud.world(), "Get x2", "领取双倍"));
    doubleMoney->closeBtn = CloseButton(card);
}

// Each toggle shows one of its two icons: child 0 for off, child 1 for on.
void Settings(MainUI& hud) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& card = ModalCard(hud.gameObject(), "SetPanel", {520, 420},
                                         Say(hud.world(), "SETTINGS", "设置"), panel);
    auto* settings = panel->AddComponent<SetPanel>();
    // The label must stay empty: a label would become the child "Text" ahead of the icons and move
    // them from indices 0 and 1 to 1 and 2.
    engine::Button& sound = RaisedButton(card, "AudioBtn", At(kMiddle, {-100, 10}, {150, 150}),
                                         colors::kBlue, "", "round_button");
    // Creation order gives the child index, so the off icon comes first. The icons ignore raycasts
    // so that a press reaches the button under them.
    for (const char* icon : {"icon_sound_off", "icon_sound_on"}) {
        Picture(sound.gameObject(), icon, At(kMiddle, {0, 4}, {100, 100}), icon)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
    }
    Label(
        card, "AudioLabel", At(kMiddle, {-100, -100}, {200, 40}),
        {Say(hud.world(), "Sound", "声音"), 30, colors::kInk, engine::TextAnchor::MiddleCenter, 0});
    engine::Button& shake = RaisedButton(card, "ShakeBtn", At(kMiddle, {100, 10}, {150, 150}),
                                         colors::kBlue, "", "round_button");
    // Off before on again; here the on icon is plain "icon_shake".
    for (const char* icon : {"icon_shake_off", "icon_shake"}) {
        Picture(shake.gameObject(), icon, At(kMiddle, {0, 4}, {100, 100}), icon)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
    }
    Label(
        card, "ShakeLabel", At(kMiddle, {100, -100}, {200, 40}),
        {Say(hud.world(), "Shake", "震动"), 30, colors::kInk, engine::TextAnchor::MiddleCenter, 0});
    settings->audioBtn = &sound;
    settings->shakeBtn = &shake;
    settings->closeBtn = CloseButton(card);
    hud.setPanel = panel;
}

// The card the back action opens over the game: three wide buttons, one under the other.
void Pause(MainUI& hud) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& card = ModalCard(hud.gameObject(), "PauseCard", {520, 520},
                                         Say(hud.world(), "PAUSED", "暂停"), panel);
    auto* pause = panel->AddComponent<PausePanel>();
    // Steps of 120 between 100-high buttons leave gaps of 20. The stack runs from 160 down to
    // -180, inside the card's 260 to -260.
    pause->resumeBtn = &RaisedButton(card, "ResumeBtn", At(kMiddle, {0, 110}, {380, 100}),
                                     colors::kGreen, Say(hud.world(), "Resume", "继续"));
    pause->settingsBtn = &RaisedButton(card, "SettingsBtn", At(kMiddle, {0, -10}, {380, 100}),
                                       colors::kBlue, Say(hud.world(), "Settings", "设置"));
    pause->menuBtn = &RaisedButton(card, "MenuBtn", At(kMiddle, {0, -130}, {380, 100}),
                                   colors::kOrange, Say(hud.world(), "Back to menu", "返回菜单"));
    // The pointer is copied here and now, so a settings panel built later would not reach the
    // pause panel.
    pause->settingsPanel = hud.setPanel;
    hud.pausePanel = panel;
}

// The card a new tool is announced on; its OK button grows in after a moment.
void PropTips(MainUI& hud) {
    engine::GameObject& panel = Box(hud.gameObject(), "PropTips", Fill());
    Blocker(panel);
    // The card is a sibling of the texts and the button, not their parent. Their offsets still fit
    // it because card and panel share one centre.
    Picture(panel, "Card", At(kMiddle, {}, {540, 560}), "card", colors::kCard);
    Label(panel, "ShowInfo", At(kMiddle, {0, 200}, {500, 60}),
          {"", 40, colors::kOrange, engine::TextAnchor::MiddleCenter, 3});
    engine::GameObject& iconBack =
        Picture(panel, "PropIconBg", At(kMiddle, {0, 40}, {200, 200}), "circle", colors::kBlue);
    Picture(iconBack, "PropIcon", At(kMiddle, {}, {150, 150}), "icon_crowbar");
    Label(panel, "ToDo", At(kMiddle, {0, -110}, {500, 60}),
          {"", 32, colors::kInk, engine::TextAnchor::MiddleCenter, 0});
    engine::Button& ok =
        RaisedButton(panel, "OkBtn", At(kMiddle, {0, -210}, {240, 96}), colors::kGreen, "Got It");
    // Zero width and inactive: the button can be neither seen nor pressed until it is switched on
    // and its x scale raised. Its height is already full.
    ok.transform().SetLocalScale({0, 1, 0});
    ok.gameObject().SetActive(false);
    panel.SetActive(false);
    hud.propTipsTrans = &panel;
}

}  // namespace

void BuildHudPanels(MainUI& hud) {
    PropTips(hud);
    LevelUp(hud);
    DoubleCoins(hud);
    Settings(hud);
    Pause(hud);
    buildings::AddNightclubPanel(hud.gameObject());
}

}  // namespace content::ui
