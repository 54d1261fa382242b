// A game manager, a player and a bare HUD with the children the HUD's code looks up: counters,
// the experience group, coin labels, tips, the click circle, the icons, the buttons and the
// level-up, double-coin and settings panels.
#pragma once

#include <string>

#include "core/add_game_service.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/android_ads_bridge.h"
#include "panels/ui_manager.h"
#include "player/player_fixture.h"
#include "ui/double_money_panel.h"
#include "ui/main_ui.h"
#include "ui/player_lv_up_panel.h"
#include "ui/set_panel.h"

// Builds in code a small scene in which the HUD and its modal panels can run: widgets are made as
// children of one canvas object and handed to MainUI and the panels through their public fields.
// SetUp adds the services first, then the HUD component, and only then builds the widgets, because
// each builder writes into hud. Child gives a widget its place in the tree and its RectTransform,
// and the text, button and panel helpers build on it. The test classes derive from this fixture,
// drive the HUD through clicks, events and frames, and read the results through the same pointers.
class HudFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddGameService<UIManager>(world, "UIManager");
        // The panels' x2 offers ask it for their videos.
        AddGameService<AndroidAdsBridge>(world, "AndroidAdsBridge");
        hudObject = world.CreateObject("HUD");
        hudObject->AddComponent<engine::Canvas>();
        hud = hudObject->AddComponent<MainUI>();
        BuildCounters();
        BuildTipsAndIcons();
        BuildPanels();
    }

    // Objects are parented as they are created, so the order of the calls is the order of the
    // children; code that uses GetChild depends on it.
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = world.CreateObject(name, &parent->transform());
        o->AddComponent<engine::RectTransform>();
        return o;
    }
    engine::Text* TextChild(engine::GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<engine::Text>();
    }
    engine::Button* ButtonChild(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = Child(parent, name);
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }
    // The path must name an existing child, since the result of Find is used without a check.
    engine::Text* Text(engine::GameObject* parent, const char* path) {
        return parent->transform().Find(path)->gameObject().GetComponent<engine::Text>();
    }

    void BuildCounters() {
        hud->coinText = TextChild(hudObject, "Coins");
        hud->diamondText = TextChild(hudObject, "Diamonds");
        hud->islandText = TextChild(hudObject, "Islands");
        hud->furnitureText = TextChild(hudObject, "Furniture");
        hud->doubleTimeText = TextChild(hudObject, "DoubleTime");
        hud->ExpGroup = Child(hudObject, "ExpGroup");
        expFill = Child(hud->ExpGroup.get(), "ExpFile")->AddComponent<engine::Image>();
        expFill->SetType(engine::ImageType::Filled);
        TextChild(hud->ExpGroup.get(), "Lv_Old");
        TextChild(hud->ExpGroup.get(), "Lv_New");
        hud->CoinGroup = Child(hudObject, "CoinGroup");
        // Three labels is the number the burst test in hud_test.cpp counts on: its fourth burst
        // must find none free. They start hidden, as no coins have been gained yet.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* label = Child(hud->CoinGroup.get(), "Label" + std::to_string(i));
            label->AddComponent<engine::CanvasGroup>();
            label->AddComponent<engine::Text>();
            label->SetActive(false);
        }
    }

    void BuildTipsAndIcons() {
        hud->downTipsTrans = TextChild(hudObject, "DownTips");
        hud->downTipsTrans->gameObject().SetActive(false);
        engine::GameObject* tips = Child(hudObject, "PropTips");
        TextChild(tips, "ShowInfo");
        TextChild(tips, "ToDo");
        Child(Child(tips, "PropIconBg"), "PropIcon")->AddComponent<engine::Image>();
        engine::Button* ok = ButtonChild(tips, "OkBtn");
        TextChild(&ok->gameObject(), "Text");
        // Zero width is the state the HUD also puts the button back to when the tip closes, so the
        // first showing starts like any later one.
        ok->transform().SetLocalScale({0, 1, 0});
        ok->gameObject().SetActive(false);
        tips->SetActive(false);
        hud->propTipsTrans = tips;
        engine::Button* circle = ButtonChild(hudObject, "ClickProp");
        TextChild(&circle->gameObject(), "Text");
        Child(&circle->gameObject(), "ClickPropFile")->AddComponent<engine::Image>();
        circle->gameObject().SetActive(false);
        hud->clickProp = &circle->gameObject();
        // The icon gets no button here. The test that repeats the icon's event expects exactly one
        // on it, so adding one here would change what that test proves.
        hud->downIcon = Child(hudObject, "DownIcon");
        hud->downIcon->AddComponent<engine::Image>();
        hud->downIconTips = Child(hudObject, "DownIconTips");
        hud->downIconTips->AddComponent<engine::Image>();
        TextChild(hud->downIconTips.get(), "Rank");
        // No field of the HUD is set for the stick, so its names and its place in the tree are the
        // only link to the code that shows and hides it.
        engine::GameObject* joystick = Child(hudObject, "Joystick-Left");
        stickBackground = Child(joystick, "BackGround");
    }

    // A hidden panel with a blocking background and its buttons.
    template <class P>
    P* Panel(const char* name) {
        engine::GameObject* panel = Child(hudObject, name);
        panel->AddComponent<engine::Image>();
        // Hidden before the component is added, so the caller can still fill in the button fields
        // before the panel is first shown.
        panel->SetActive(false);
        return panel->AddComponent<P>();
    }

    void BuildPanels() {
        lvUp = Panel<PlayerLvUpPanel>("PlayerLvUpPanel");
        lvUp->getCoinBtn = ButtonChild(&lvUp->gameObject(), "GetCoinBtn");
        TextChild(&lvUp->getCoinBtn->gameObject(), "Text");
        lvUp->doubleCoinBtn = ButtonChild(&lvUp->gameObject(), "DoubleCoinBtn");
        lvUp->closeBtn = ButtonChild(&lvUp->gameObject(), "CloseBtn");
        hud->lvUpPanel = &lvUp->gameObject();
        doubleMoney = Panel<DoubleMoneyPanel>("DoubleCoinPanel");
        doubleMoney->doubleCoinBtn = ButtonChild(&doubleMoney->gameObject(), "DoubleCoinBtn");
        doubleMoney->closeBtn = ButtonChild(&doubleMoney->gameObject(), "CloseBtn");
        TextChild(&doubleMoney->gameObject(), "Text");
        settings = Panel<SetPanel>("SetPanel");
        settings->audioBtn = ButtonChild(&settings->gameObject(), "AudioBtn");
        // Off must stay child 0 and On child 1: the sound test reads them by index.
        Child(&settings->audioBtn->gameObject(), "Off");
        Child(&settings->audioBtn->gameObject(), "On");
        settings->closeBtn = ButtonChild(&settings->gameObject(), "CloseBtn");
        hud->setPanel = &settings->gameObject();
        hud->setButton = ButtonChild(hudObject, "SetButton");
        hud->doubleMoneyBtn = ButtonChild(hudObject, "DoubleButton");
        hud->backHomeBtn = ButtonChild(hudObject, "BackHomeButton");
    }

    // Plain pointers into objects that belong to the world. They must not be used once a test has
    // destroyed the HUD, because the widgets go with it.
    engine::GameObject* hudObject = nullptr;
    MainUI* hud = nullptr;
    engine::Image* expFill = nullptr;
    engine::GameObject* stickBackground = nullptr;
    PlayerLvUpPanel* lvUp = nullptr;
    DoubleMoneyPanel* doubleMoney = nullptr;
    SetPanel* settings = nullptr;
};
