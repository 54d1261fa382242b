// The interface's side of the content contract: every sprite the configuration, the HUD and the
// panels name is defined (and sized without a renderer), the HUD carries the children its code
// looks up and registers as (GAME, MAIN) while the scene wakes, and the menu registers its panel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/content_fixture.h"
#include "content/scene_main.h"
#include "content/ui/menu_scene.h"
#include "content/ui/ui_sprites.h"
#include "core/audio_manager.h"
#include "core/game_services.h"
#include "core/scene_item_manager.h"
#include "engine/prefs/prefs.h"
#include "engine/render/font_atlas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_fonts.h"
#include "game/android_ads_bridge.h"
#include "game/game_manager.h"
#include "panels/ui_manager.h"
#include "player/player_ctrl.h"
#include "ui/main_panel.h"
#include "ui/main_ui.h"

namespace {

using engine::GameObject;

class UiContractTest : public SceneFixture {};

TEST_F(UiContractTest, EverySpriteNamedIsDefined) {
    const PublicResSprite& icons = asset->publicResSprite;
    for (const std::string* name : {&icons.crowbar, &icons.boxingGlove, &icons.cudgel,
                                    &icons.carKey, &icons.pistol, &icons.nullSprite})
        EXPECT_TRUE(engine::SpriteRegistry::Find(*name)) << *name;

    world.LoadScene(content::kGameScene);
    world.Step(0.02f);
    for (engine::Image* image :
         GameObject::Find("HUD")->GetComponentsInChildren<engine::Image>(true)) {
        if (image->sprite().empty()) continue;
        EXPECT_TRUE(engine::SpriteRegistry::Find(image->sprite()))
            << image->gameObject().Name() << ": " << image->sprite();
    }
    // Sizes come from the definitions: no renderer is needed to size an image.
    engine::Image* coin = GameObject::Find("HUD/CoinCount/Icon")->GetComponent<engine::Image>();
    coin->SetNativeSize();
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "unknown sprite"));
}

TEST_F(UiContractTest, TheHudCarriesWhatItsCodeFinds) {
    world.LoadScene(content::kGameScene);
    world.Step(0.02f);
    engine::Transform* registered =
        GameService<UIManager>(world)->GetPanel(SceneType::GAME, PanelType::MAIN);
    ASSERT_NE(registered, nullptr);
    EXPECT_TRUE(registered->gameObject().ActiveSelf());
    MainUI* hud = registered->gameObject().GetComponent<MainUI>();
    ASSERT_NE(hud, nullptr);
    for (const char* path : {"DoubleCoinPanel", "DoubleCoinPanel/Text", "Joystick-Left/BackGround"})
        EXPECT_NE(hud->transform().Find(path), nullptr) << path;
    for (const char* path : {"OkBtn", "OkBtn/Text", "ShowInfo", "ToDo", "PropIconBg/PropIcon"})
        EXPECT_NE(hud->propTipsTrans->transform().Find(path), nullptr) << path;
    for (const char* path : {"ExpFile", "Lv_Old", "Lv_New"})
        EXPECT_NE(hud->ExpGroup->transform().Find(path), nullptr) << path;
    EXPECT_NE(hud->clickProp->transform().Find("ClickPropFile"), nullptr);
    EXPECT_NE(hud->clickProp->GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(hud->downIconTips->transform().Find("Rank"), nullptr);
    EXPECT_GE(hud->CoinGroup->transform().ChildCount(), 3);
    for (engine::Ref<engine::Button>* button :
         {&hud->backHomeBtn, &hud->setButton, &hud->doubleMoneyBtn, &hud->missionSystemBtn})
        EXPECT_TRUE(*button);
    EXPECT_TRUE(hud->lvUpPanel && hud->setPanel && hud->coinText && hud->furnitureText);
    // The player walks by the HUD's stick.
    auto* stick =
        hud->transform().Find("Joystick-Left")->gameObject().GetComponent<engine::Joystick>();
    EXPECT_EQ(GameObject::FindWithTag("Player")->GetComponent<PlayerCtrl>()->joystick.get(), stick);
}

// Content puts every service in; the advert host addresses its answers to the bridge's object by
// name, so that name is part of the contract.
TEST_F(UiContractTest, TheGameScenePutsItsServicesInAndTheBridgeWhereTheHostAddressesIt) {
    world.LoadScene(content::kGameScene);
    EXPECT_NE(GameService<GameManager>(world), nullptr);
    EXPECT_NE(GameService<UIManager>(world), nullptr);
    EXPECT_NE(GameService<AudioManager>(world), nullptr);
    EXPECT_NE(GameService<SceneItemManager>(world), nullptr);
    const AndroidAdsBridge* bridge = GameService<AndroidAdsBridge>(world);
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(GameObject::Find("AndroidAdsBridge"), &bridge->gameObject());
}

TEST_F(UiContractTest, TheMenuRegistersItsPanelAndItsStartLoadsTheGame) {
    world.LoadScene(content::kMenuScene);
    world.Step(0.02f);
    GameObject* panel = GameObject::Find("Canvas/MainPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GameService<UIManager>(world)->GetPanel(SceneType::MENU, PanelType::MAIN),
              &panel->transform());
    GameObject::Find("Canvas/MainPanel/StartBtn")->GetComponent<engine::Button>()->Click();
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(world.ActiveScene().Name(), content::kGameScene);
    EXPECT_NE(GameObject::Find("HUD"), nullptr);
    // The menu's registry went with its scene.
    EXPECT_EQ(GameService<UIManager>(world)->GetPanel(SceneType::MENU, PanelType::MAIN), nullptr);
}

}  // namespace

namespace {

// A character no chosen font has falls back to the '?' glyph: the texts shown in Chinese must
// all be drawn from real glyphs.
TEST(UiFontsTest, TheChosenFontsDrawTheChineseTexts) {
    content::ChooseUiFonts();
    engine::FontAtlas font(engine::UiFonts::Paths());
    ASSERT_TRUE(font.HasFont());
    const engine::Glyph unknown = font.Get(U'?');
    for (char32_t c : engine::DecodeUtf8("确定点击加速写奖励翻倍！我可以探索新的地区升级了金币雨设"
                                         "置声音震动岛屿大盗开始退出")) {
        const engine::Glyph& g = font.Get(c);
        EXPECT_TRUE(g.visible) << static_cast<unsigned>(c);
        EXPECT_FALSE(g.u0 == unknown.u0 && g.v0 == unknown.v0) << static_cast<unsigned>(c);
    }
}

}  // namespace
