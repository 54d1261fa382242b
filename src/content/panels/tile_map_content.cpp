// The map overview: its camera high above the islands (drawn over the main camera, without
// shadows), the screen that pans it by dragging, with a banner and a close button, and the
// button that switches it on.
#include "content/panels/panel_parts.h"
#include "content/panels/panels.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/close_on_back.h"
#include "ui/hud_label_guard.h"
#include "ui/tile_map_view.h"

namespace content::panels {
namespace {

using engine::Color;

// The lowest the overview hangs: three tiles top to bottom and about two across a portrait
// screen; it rises to frame all the islands owned.
constexpr float kCameraHeight = 60;

engine::GameObject* AddTileCamera(engine::World& world) {
    engine::GameObject* object = world.CreateObject("TileCamera");
    object->transform().SetPosition({0, kCameraHeight, 0});
    object->transform().SetEulerAngles({90, 0, 0});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->depth = 1;
    camera->shadows = false;
    camera->farClipPlane = 200;
    camera->backgroundColor = Color::Bytes(40, 120, 190);
    object->SetActive(false);
    return object;
}

// The HUD's parts that would otherwise sit over the map.
constexpr const char* kOverMap[] = {
    "CoinCount",      "DiamondCount", "IslandCount",   "FurnitureCount",
    "ExpGroup",       "SetButton",    "MissionButton", "DoubleButton",
    "BackHomeButton", "DownTips",     "ClickProp",     "TileCameraOnBtn",
    "Joystick-Left",  "DownIcon",     "DownIconTips",  "SafeStrip"};

void FadeHudOverMap(engine::GameObject& canvas, TileMapView& view) {
    for (const char* name : kOverMap) {
        if (engine::Transform* part = canvas.transform().Find(name))
            view.hudOverMap.push_back(part->gameObject().AddComponent<engine::CanvasGroup>());
    }
}

}  // namespace

void AddTileMap(engine::GameObject& canvas) {
    auto* view = canvas.AddComponent<TileMapView>();
    view->tileMapConfig.tileCamera = AddTileCamera(canvas.world());
    engine::GameObject& onBtn =
        Box(canvas, "TileCameraOnBtn", {0, 0}, {96, 96}, Color::Bytes(40, 150, 220));
    onBtn.GetComponent<engine::RectTransform>()->SetAnchors({1, 1}, {1, 1});
    onBtn.transform().SetLocalPosition({-72, -600, 0});
    Box(onBtn, "Icon", {0, 6}, {52, 52}, Color::White(), "icon_island");
    Label(onBtn, "Text", {0, -32}, {96, 26}, Say(canvas.world(), "MAP", "地图"), 20,
          Color::White());
    view->tileMapConfig.tileCameraOnBtn = onBtn.AddComponent<engine::Button>();
    if (auto* guard = canvas.GetComponent<HudLabelGuard>()) guard->keepOut.push_back(&onBtn);

    engine::GameObject& show = Rect(canvas, "TileMapShow", {0.5f, 0.5f}, {}, {720, 1280});
    show.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    show.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    // The whole screen is the finger's: dragging anywhere pans the map.
    show.AddComponent<engine::Image>()->SetColor(Color::Clear());
    show.AddComponent<engine::DragArea>();
    // A slim banner and button, so the map has the screen.
    engine::GameObject& banner = Rect(show, "Banner", {0.5f, 1}, {0, -70}, {480, 110});
    banner.AddComponent<engine::Image>()->SetColor(Color::Bytes(255, 247, 232));
    banner.GetComponent<engine::Image>()->SetSprite("button");
    Label(banner, "Title", {0, 18}, {440, 50}, Say(canvas.world(), "ISLAND MAP", "岛屿地图"), 38,
          Color::Bytes(40, 110, 170));
    Label(banner, "Hint", {0, -28}, {440, 34},
          Say(canvas.world(), "Drag to look around", "拖动查看全岛"), 24,
          Color::Bytes(120, 100, 90));
    engine::GameObject& off = Rect(show, "TileCameraOffBtn", {0.5f, 0}, {0, 80}, {300, 96});
    off.AddComponent<engine::Image>()->SetColor(Color::Bytes(235, 80, 70));
    off.GetComponent<engine::Image>()->SetSprite("button");
    Label(off, "Text", {}, {300, 96}, Say(canvas.world(), "BACK", "返回"), 38, Color::White());
    view->tileMapConfig.tileCameraOffBtn = off.AddComponent<engine::Button>();
    view->tileMapConfig.tileMapShow = &show;
    show.AddComponent<CloseOnBack>()->closeBtn = view->tileMapConfig.tileCameraOffBtn;
    FadeHudOverMap(canvas, *view);
    show.SetActive(false);
}

}  // namespace content::panels
