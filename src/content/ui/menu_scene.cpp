// The menu scene: a sky, the game's name, PLAY (loads the game scene) and QUIT. Its main panel
// registers as the menu's MAIN panel at its first frame.
#include "content/ui/menu_scene.h"

#include "content/game_services_content.h"
#include "content/ui/ui_widgets.h"
#include "core/game_config.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/main_panel.h"

namespace content {
namespace {

using namespace ui;

// Fills a fresh scene with the menu: world services first, then the camera, a canvas with one
// full-screen root, the picture, the two buttons and last the menu managers. The root carries the
// MainPanel, and PLAY calls that panel's TurnScene, while QUIT goes straight to the application.
// It runs as the builder registered under kMenuScene.
void BuildMenuScene(engine::Scene& scene) {
    engine::World& world = scene.world();
    PutWorldServices(world);
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    // The sky is nothing but this clear colour.
    camera->backgroundColor = engine::Color::Bytes(110, 190, 240);
    engine::GameObject* canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>()->SetScreenMatchMode(
        engine::ScreenMatchMode::Shrink);
    engine::GameObject& root = Box(*canvasObject, "MainPanel", Fill());
    auto* panel = root.AddComponent<MainPanel>();
    // Has to be filled in before the first frame, when the panel registers itself.
    panel->panelInfo = {"menu", SceneType::MENU, PanelType::MAIN};

    // Anchors from 0 to 0.42 of the height stretch the sea over the lower 42% of the screen, so
    // its own size is zero.
    Picture(root, "Sea", {{0, 0}, {1, 0.42f}, {0.5f, 0.5f}, {}, {0, 0}}, "",
            engine::Color::Bytes(40, 130, 210));
    Picture(root, "Island", At({0.5f, 0.42f}, {0, 0}, {560, 110}), "circle",
            engine::Color::Bytes(240, 210, 130));
    // 300 high and centred 150 above the waterline, so the trunk's foot stands exactly on it.
    Picture(root, "Palm", At({0.5f, 0.42f}, {-40, 150}, {300, 300}), "icon_island");
    Picture(root, "Coin", At({0.5f, 0.42f}, {150, 70}, {120, 120}), "coin");
    Label(root, "Title", At({0.5f, 1}, {0, -230}, {700, 150}),
          {Say(scene.world(), "ISLE HEIST", "岛屿大盗"), 110, engine::Color::Bytes(255, 214, 60),
           engine::TextAnchor::MiddleCenter, 6});
    Label(root, "Subtitle", At({0.5f, 1}, {0, -340}, {700, 60}),
          {Say(scene.world(), "Rob the islands, buy the sea", "抢遍海岛，买下大海"), 36});
    engine::Button& play = RaisedButton(root, "StartBtn", At({0.5f, 0}, {0, 330}, {380, 130}),
                                        colors::kGreen, Say(scene.world(), "PLAY", "开始"));
    // The raw pointer holds because the panel sits on the root, the button's parent.
    play.onClick.AddPersistentListener([panel] { panel->TurnScene(); });
    engine::Button& quit = RaisedButton(root, "QuitBtn", At({0.5f, 0}, {0, 170}, {280, 100}),
                                        colors::kRed, Say(scene.world(), "QUIT", "退出"));
    quit.onClick.AddPersistentListener([] { engine::Application::Quit(); });
    AddMenuManagers(world);
}

}  // namespace

void RegisterMenuScene() {
    engine::World::RegisterScene(kMenuScene, BuildMenuScene);
}

}  // namespace content
